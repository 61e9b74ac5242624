#include "engine/spline/SplineProjector.h"

namespace vantorq {
namespace {

/// After a longer move the last answer is no guide: the spline may have doubled back in between.
constexpr float kLongestWalk = 50;

}  // namespace

void SplineProjector::SetSpline(Spline* spline) {
    spline_ = spline;
    answer_ = {};
    revision_ = 0;
}

SplineSample SplineProjector::Result() const {
    return spline_ ? spline_->ToWorld(LocalResult()) : SplineSample{};
}

const SplineSample& SplineProjector::LocalResult() const {
    const Spline* spline = spline_;
    if (!spline) return answer_;

    const Vec3 position = spline->ToLocal(node().Position());
    const bool reshaped = revision_ != spline->revision_;
    if (!reshaped && position == asked_) return answer_;

    if (reshaped || Distance(position, asked_) > kLongestWalk) segment_ = spline->path_->FindSegment(position);
    answer_ = spline->path_->Project(position, segment_);
    asked_ = position;
    revision_ = spline->revision_;
    return answer_;
}

}  // namespace vantorq
