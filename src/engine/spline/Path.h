#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace vantorq {

/// A place on a curve, and the way the curve runs there. Curves never bank: `right` is level.
struct SplineSample {
    Vec3 position{0};
    Vec3 forward = kForward;
    Vec3 right = kRight;
    Vec3 up = kUp;
    /// The share of the curve's length that lies before this place.
    double percent = 0;

    Quat Rotation() const { return glm::quat_cast(glm::mat3(right, up, forward)); }
    /// The position moved `offset.x` to the right and `offset.y` up.
    Vec3 Beside(Vec2 offset) const { return position + right * offset.x + up * offset.y; }
};

/// A smooth curve through points. Its direction at a point depends on the two neighbours alone, so paths that begin
/// and end straight keep their shapes when their points are joined into one. A repeated point counts once.
class Path {
public:
    Path() = default;
    explicit Path(std::vector<Vec3> points);

    const std::vector<Vec3>& Points() const { return points_; }
    float Length() const { return length_; }
    double PercentAt(float distance) const;

    SplineSample Evaluate(double percent) const;
    /// Beyond its ends the path runs straight on.
    SplineSample At(float distance) const;

    /// A segment near `position`, from a coarse look at the whole path.
    size_t FindSegment(Vec3 position) const;
    /// The place nearest to `position`, found by walking from `segment`, which is left at the answer.
    SplineSample Project(Vec3 position, size_t& segment) const;

private:
    /// The curve is kept as stations an equal distance apart, so that a percent is an index.
    struct Station {
        Vec3 position;
        Vec3 forward;
    };

    static std::vector<Station> Trace(const std::vector<Vec3>& points);
    void Resample(const std::vector<Station>& trace);
    size_t SegmentCount() const { return stations_.size() - 1; }
    SplineSample Sample(size_t segment, float share) const;

    std::vector<Vec3> points_;
    std::vector<Station> stations_{{Vec3(0), kForward}, {Vec3(0), kForward}};
    float length_ = 0;
};

}  // namespace vantorq
