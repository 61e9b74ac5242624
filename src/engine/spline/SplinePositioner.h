#pragma once

#include "engine/spline/SplineUser.h"

namespace vantorq {

/// Puts its node at a place on a spline, facing along it, whenever that place or the spline changes. In between, the
/// node is free: physics may carry it off.
class SplinePositioner : public SplineUser {
public:
    /// Keeps this share of the length when the spline changes.
    void SetPercent(double percent);
    /// Keeps this distance from the spline's start when the spline changes.
    void SetDistance(float distance);
    double Percent() const;

    /// To the right of the spline, and above it.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    void SetOffsetX(float x) { SetOffset({x, offset_.y}); }

    /// The place on the spline itself, without the offset.
    SplineSample Result() const;

private:
    void OnSplineChanged() override { Place(); }
    void Place();

    /// A distance or a percent.
    double place_ = 0;
    bool keepsDistance_ = false;
    Vec2 offset_{0};
};

}  // namespace vantorq
