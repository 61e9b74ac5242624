/*
 * Picks a prize at random and turns the node to it along a randomly chosen curve, then logs the
 * prize. The outcome is settled before the turn starts, and nothing happens without prizes or
 * curves.
 */
#include "meta/wheel/SpinWheel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace vantorq {
namespace {

constexpr int kFewestTurns = 3, kMostTurns = 4;
constexpr int kSecondsPerTurn = 5;

}  // namespace

void SpinWheel::Spin() {
    if (prize.empty() || animationCurves.empty()) return;
    const int prizeCount = static_cast<int>(prize.size());
    const int turns = Random::Range(kFewestTurns, kMostTurns + 1);
    const int itemNumber = Random::Range(0, prizeCount);
    // With 6 prizes, item 2 and 3 turns this is 60 * 2 + 1080 = 1200 degrees, reached in 15
    // seconds.
    const int endAngle = 360 / prizeCount * itemNumber + turns * 360;
    StartRoutine(Turn(itemNumber, static_cast<float>(kSecondsPerTurn * turns), static_cast<float>(endAngle)));
}

Routine SpinWheel::Turn(int itemNumber, float duration, float endAngle) {
    const int curveNumber = Random::Range(0, static_cast<int>(animationCurves.size()));
    Log::Info("Animation Curve No. : {}", curveNumber);
    const float startAngle = node().LocalEuler().z;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float progress = animationCurves[curveNumber].Evaluate(elapsed / duration);
        node().SetLocalEuler({0, 0, LerpUnclamped(startAngle, endAngle, progress)});
        co_await NextFrame();
    }
    node().SetLocalEuler({0, 0, endAngle});
    Log::Info("Prize: {}", prize[itemNumber]);
}

}  // namespace vantorq
