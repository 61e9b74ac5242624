/*
 * Poses a node at a stored place on a spline, at once in each setter and again when the spline
 * changes. The place is a percent or a distance, as keepsDistance_ tells, and Percent converts a
 * distance by the spline's present length.
 */
#include "engine/spline/SplinePositioner.h"

namespace vantorq {

void SplinePositioner::SetPercent(double percent) {
    place_ = std::clamp(percent, 0.0, 1.0);
    keepsDistance_ = false;
    Place();
}

void SplinePositioner::SetDistance(float distance) {
    // Kept unclamped: 80 on a spline 50 long gives percent 1, and 0.8 once the length is 100.
    place_ = distance;
    keepsDistance_ = true;
    Place();
}

double SplinePositioner::Percent() const {
    if (!keepsDistance_) return place_;
    return GetSpline() ? GetSpline()->PercentAt(static_cast<float>(place_)) : 0;
}

void SplinePositioner::SetOffset(Vec2 offset) {
    offset_ = offset;
    Place();
}

SplineSample SplinePositioner::Result() const {
    return GetSpline() ? GetSpline()->Evaluate(Percent()) : SplineSample{};
}

void SplinePositioner::Place() {
    if (!GetSpline()) return;
    const SplineSample sample = Result();
    node().SetPosition(sample.Beside(offset_));
    node().SetRotation(sample.Rotation());
}

}  // namespace vantorq
