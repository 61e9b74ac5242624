#pragma once

#include <vector>

#include "engine/platform/WallClock.h"
#include "engine/scene/Component.h"

namespace vantorq {

class CanvasGroup;
class Image;
class Label;
class TimeEventRaceSlot;

/// The event race: a long contest for miles, to which every race adds a leg. The first to the goal wins gems.
class TimeEventRaceManager : public Component {
public:
    static inline Ref<TimeEventRaceManager> Instance;

    /// At most six.
    std::vector<Ref<TimeEventRaceSlot>> slots;
    /// A badge for each place.
    std::vector<Ref<Node>> rankIcons;
    Ref<Label> missionText, timerText;
    Ref<CanvasGroup> group;
    Ref<Image> background;
    Ref<Node> body;

    /// Opening deals one leg; closing leads on to the leaderboard.
    void SetActive(bool active);
    /// Someone has reached the goal: the event moves on to its next level, once.
    void CompleteRace();
    /// Closes the panel when every row has finished counting.
    void CompleteCheck();

private:
    void Awake() override;
    void Update() override { Timer(); }

    void MissionTextUpdate();
    /// Deals every racer a place, and the miles that it is worth.
    void StartTheRace();
    Routine Close();
    void Timer();
    /// The rows by score, highest first.
    std::vector<Ref<TimeEventRaceSlot>> SlotsRank() const;
    void RankIconsMove();

    WallClock::Moment windowStart_{};
    /// The gem counter's sort order, for when the panel has gone.
    int gemCounterOrder_ = 0;
    bool isComplete_ = false;
};

}  // namespace vantorq
