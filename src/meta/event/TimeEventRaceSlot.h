#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Image;
class Label;
class Slider;

/// One racer's row in the event race.
class TimeEventRaceSlot : public Component {
public:
    static constexpr int kMilesPerLevel = 1000;

    bool IsThisPlayer = false;
    /// Which of the saved racers the row shows.
    int carIndex = 0;
    Ref<Label> nameText, scoreText;
    Ref<Image> flagIcon;
    Ref<Node> CarIcon;
    /// Where the badge of the row's place sits.
    Ref<Node> rankRect;
    Ref<Slider> scoreSlider;

    /// Adds the miles that a race finished in that place is worth.
    void PlayerRaceTrigger(int rank);
    void EnemyRaceTrigger(int rank);
    void CarIconPopup();

    /// Miles since the event's first level.
    int Score() const { return score_; }
    bool IsRaceComplete() const { return isRaceComplete_; }

    static constexpr int CalculateRewardGem() { return 3; }
    static int PlayerGain(int rank);
    /// A rival slows as its bar fills from 0.6 to 1.
    static int RivalGain(int rank, float chancePercent, float bar);

private:
    void Awake() override;

    void Gain(int miles);
    Routine SliderValueUpdater(int from);
    void ShowScore(int miles);
    void ShowBar(float value);
    void Complete();

    int score_ = 0;
    /// Where this level began.
    int minScore_ = 0;
    float sliderVal_ = 0;
    float chancePercent_ = 0;
    bool isRaceComplete_ = false;
};

}  // namespace vantorq
