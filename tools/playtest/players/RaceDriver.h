#pragma once

#include "frame/shared/GameDifficulty.h"
#include "frame/shared/RaceMode.h"
#include "playtest/Playtest.h"

namespace vantorq {

class PlayerController;

struct RaceReport {
    int level = 0;
    RaceMode mode = RaceMode::Regular;
    GameDifficulty difficulty = GameDifficulty::Fair;
    int rank = 0;
    /// Game time from the start to the finish.
    float seconds = 0;
    int resets = 0;
    /// Units a second.
    float topSpeed = 0;
};

/// Drives a race with one finger, as a careful player would: round what is in the way, and through the pickups.
class RaceDriver {
public:
    explicit RaceDriver(Playtest& game) : game_(game) {}

    /// From any moment of the race phase to the finish line. Throws outside it, and when the finish never comes.
    RaceReport Drive();

private:
    void Start();
    void FollowHint();
    void PutFingerDown();
    void Steer(const PlayerController& car);
    /// Pixels to the right of where the finger came down.
    float ReachFor(const PlayerController& car) const;
    float SlideFor(const PlayerController& car) const;

    Playtest& game_;
    Vec2 touchDown_{};
    /// Pixels from the left.
    float carAtTouchDown_ = 0;
    float finger_ = 0;
    /// The offset from the road's middle that it is making for.
    float lane_ = 0;
    double nextLook_ = 0;
};

}  // namespace vantorq
