/*
 * Lowers points of the spline at regular steps, each by a random amount, and writes them all back
 * at once.
 */
#include "track/props/RoadRandomizer.h"

#include "engine/core/Random.h"
#include "engine/spline/Spline.h"

namespace vantorq {

void RoadRandomizer::Randomize() {
    constexpr float kDeepestDrop = 8;
    constexpr float kShortestStep = 2, kLongestStep = 5;
    constexpr int kFixedLastPoints = 2;

    Spline& spline = *node().Get<Spline>();
    std::vector<Vec3> points = spline.Points();
    // Magnitude 0 gives a step of 2 and no drop; magnitude 1 gives a step of 5 and drops of up to
    // 8.
    const int step = RoundToInt(Lerp(kShortestStep, kLongestStep, magnitude));
    // The signed size lets the limit go below zero for a very short spline, so the loop does not
    // run.
    for (int i = 0; i < std::ssize(points) - kFixedLastPoints; i += step) {
        points[i].y -= Random::Range(0.f, magnitude * kDeepestDrop);
    }
    spline.SetPoints(std::move(points));
}

}  // namespace vantorq
