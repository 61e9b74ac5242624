#pragma once

#include "engine/spline/Spline.h"

namespace vantorq {

/// Knows the place on a spline that is nearest to its node. It works only when asked, and then walks on from its last
/// answer, so it is always up to date and costs nothing while nobody asks.
class SplineProjector : public Component {
public:
    Spline* GetSpline() const { return spline_; }
    void SetSpline(Spline* spline);

    /// Without a spline: the world's origin, facing +z, at percent 0.
    SplineSample Result() const;
    double Percent() const { return LocalResult().percent; }

private:
    const SplineSample& LocalResult() const;

    Ref<Spline> spline_;
    // The last question and its answer, in the spline's own space.
    mutable Vec3 asked_{0};
    mutable SplineSample answer_;
    mutable size_t segment_ = 0;
    mutable uint32_t revision_ = 0;
};

}  // namespace vantorq
