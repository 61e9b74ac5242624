/*
 * Feeds the game random taps, drags and holds for a stretch of game time. Play alternates one
 * action with a short pause, and Act looks at the screen afresh before each action.
 */
#include "playtest/players/Monkey.h"

#include "engine/platform/Screen.h"

namespace vantorq {

int Monkey::Play(float seconds) {
    constexpr float kLongestPause = 0.25f;
    int actions = 0;
    // The clock is checked only between actions, so the last one may run past the end.
    for (const double end = game_.Seconds() + seconds; game_.Seconds() < end; ++actions) {
        Act();
        game_.Run(rng_.Range(0.f, kLongestPause));
    }
    return actions;
}

void Monkey::Act() {
    const View view = game_.See();
    const float choice = rng_.Value();
    // One draw picks the action, and a case that is not possible falls to the next: without
    // buttons, drags take 65% instead of 30%.
    if (choice < 0.35f && !view.buttons.empty()) {
        game_.Tap(rng_.Pick(view.buttons).at);
    } else if (choice < 0.65f && !view.slots.empty()) {
        const Vec2 from = AnySlot(view, true);
        game_.Drag(from, rng_.Chance(0.7f) ? AnySlot(view, rng_.Chance(0.6f)) : AnyPoint());
    } else if (choice < 0.85f && view.phase != View::Phase::Race) {
        game_.Tap(AnyPoint());
    } else {
        HoldAndWander(rng_.Chance(0.3f) ? AnySlot(view, true) : AnyPoint());
    }
}

void Monkey::HoldAndWander(Vec2 from) {
    game_.Press(from);
    // Counting down through 0 gives at least one move.
    for (int moves = rng_.Range(0, 5); moves >= 0; --moves) {
        game_.Run(rng_.Range(0.05f, 0.6f));
        game_.Move(AnyPoint());
    }
    game_.Release();
}

Vec2 Monkey::AnyPoint() {
    return Vec2{rng_.Value(), rng_.Value()} * Screen::Size();
}

Vec2 Monkey::AnySlot(const View& view, bool occupied) {
    std::vector<Vec2> points;
    for (const View::Slot& slot : view.slots) {
        if ((slot.level > 0) == occupied) points.push_back(slot.at);
    }
    return points.empty() ? AnyPoint() : rng_.Pick(points);
}

}  // namespace vantorq
