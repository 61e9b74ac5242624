#pragma once

#include "playtest/View.h"

namespace vantorq {

class ModPurchaseButton;
class Playtest;

/// Works the merge board as a sensible player would: merges what matches, fits what is better, and buys whatever raises
/// the car most cheaply.
class Mechanic {
public:
    explicit Mechanic(Playtest& game) : game_(game) {}

    /// Makes one move with the parts at hand; false when there is none to make.
    bool MovePart(const View& view);
    /// Buys one part, or taps for the money; false when no purchase would help.
    bool Shop(const View& view);
    void TapCar(const View& view);

private:
    bool TakeReward(const View& view);
    bool Merge(const View& view);
    bool Fit(const View& view);
    bool TakeOff(const View& view);
    bool ReopenMaxedButton(const View& view);
    void Discard(const View& view);
    bool Drag(Vec2 from, Vec2 to);

    Playtest& game_;
    /// The kind whose part waits on the board until a better one has been merged.
    MergeType benched_ = MergeType::None;
};

}  // namespace vantorq
