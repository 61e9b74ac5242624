#pragma once

#include "engine/core/Random.h"
#include "playtest/Playtest.h"

namespace vantorq {

/// A player with no plan: taps, holds and drags at random, often on buttons and parts.
class Monkey {
public:
    explicit Monkey(Playtest& game) : game_(game), rng_(~game.Seed()) {}

    /// Answers how many actions it took.
    int Play(float seconds);

private:
    void Act();
    void HoldAndWander(Vec2 from);
    Vec2 AnyPoint();
    Vec2 AnySlot(const View& view, bool occupied);

    Playtest& game_;
    Rng rng_;
};

}  // namespace vantorq
