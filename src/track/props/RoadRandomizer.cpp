#include "track/props/RoadRandomizer.h"

#include "engine/core/Random.h"
#include "engine/spline/Spline.h"

namespace vantorq {

void RoadRandomizer::Start() {
    constexpr float kDeepestDrop = 8;
    constexpr int kFixedLastPoints = 2;

    Spline& spline = *node().Get<Spline>();
    std::vector<Vec3> points = spline.Points();
    const int step = RoundToInt(Lerp(2.f, 5.f, magnitude));
    for (int i = 0; i < std::ssize(points) - kFixedLastPoints; i += step) {
        points[i].y -= Random::Range(0.f, magnitude * kDeepestDrop);
    }
    spline.SetPoints(std::move(points));
}

}  // namespace vantorq
