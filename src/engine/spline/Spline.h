#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/spline/Path.h"

namespace vantorq {

/// A Path whose points are local to a node, asked about in world space. It works on an inactive node too, and takes no
/// notice of the node's scale. A percent is a share of the length, clamped to 0..1.
class Spline : public Component {
public:
    /// After the points have changed, or the node has moved while active.
    Event<> onChanged;

    /// A change of shape makes a new path, so a holder of this one may read it at leisure.
    const std::shared_ptr<const Path>& LocalPath() const { return path_; }
    void SetLocalPoints(std::vector<Vec3> points);

    int PointCount() const { return static_cast<int>(path_->Points().size()); }
    Vec3 Point(int index) const;
    Vec3 LastPoint() const { return Point(PointCount() - 1); }
    std::vector<Vec3> Points() const;
    void SetPoints(std::vector<Vec3> points);

    float Length() const { return path_->Length(); }
    /// Never negative, whichever percent is the greater.
    float Length(double from, double to) const;
    double PercentAt(float distance) const { return path_->PercentAt(distance); }

    SplineSample Evaluate(double percent) const { return ToWorld(path_->Evaluate(percent)); }
    /// The place nearest to `position`. To follow something that moves, use a SplineProjector.
    SplineSample Project(Vec3 position) const;

private:
    friend class SplineProjector;

    void Awake() override { WatchNode(); }
    void OnNodeMoved() override { onChanged(); }

    Vec3 ToWorld(Vec3 local) const { return node().Position() + node().Rotation() * local; }
    Vec3 ToLocal(Vec3 world) const { return Inverse(node().Rotation()) * (world - node().Position()); }
    SplineSample ToWorld(const SplineSample& local) const;

    std::shared_ptr<const Path> path_ = std::make_shared<Path>();
    /// Counts the changes of shape.
    uint32_t revision_ = 0;
};

}  // namespace vantorq
