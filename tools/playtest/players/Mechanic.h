#pragma once

#include "playtest/View.h"

namespace vantorq {

class ModPurchaseButton;
class Playtest;

/// Works the merge board as a sensible player would: merges what matches, fits what is better, and buys whatever raises
/// the car most cheaply.
class Mechanic {
public:
    enum class Errand { Done, ShortOfMoney, NothingToBuy };

    explicit Mechanic(Playtest& game) : game_(game) {}

    /// Makes one move with the parts at hand; false when there is none to make.
    bool MovePart(const View& view);
    /// Takes one step towards the cheapest improvement: buys a part, makes room for it, or taps for the money.
    Errand Shop(const View& view);
    /// A part was taken off to be improved, and the car should not race without it.
    bool HasPartOnTheBench() const;
    void TapCar(const View& view);

private:
    bool TakeReward(const View& view);
    bool Merge(const View& view);
    bool Fit(const View& view);
    bool TakeOffToMerge(const View& view);
    bool TakeOff(const View& view, MergeType type);
    void Discard(const View& view);
    bool Drag(Vec2 from, Vec2 to);

    Playtest& game_;
};

}  // namespace vantorq
