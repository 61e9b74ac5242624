#pragma once

#include <functional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/spline/SplineUser.h"

namespace vantorq {

class CollisionMesh;
class MeshBuilder;

/// The part of a path between two distances along it.
struct PathSpan {
    std::shared_ptr<const Path> path;
    float from = 0;
    float to = 0;
    /// The length of the `right` of its samples, so that whatever is laid `Beside` them is that much wider.
    float widthScale = 1;

    float Length() const { return to - from; }
    /// `distance` counts from the span's start.
    SplineSample At(float distance) const;
    /// Equal parts, as near that length as can be.
    std::vector<PathSpan> Split(float partLength) const;
};

/// Covers a share of a spline with meshes and a collider, and takes on the pose of the spline's node. It catches up
/// with any number of changes once, before the frame is drawn; a mesh is built only when it first comes into view.
class SplineMesh : public SplineUser {
public:
    /// A line across the spline: each point is to its right and above it.
    using Profile = std::vector<Vec2>;

    /// Models one part, in the spline's own space. It must capture by value.
    std::function<void(MeshBuilder&, const PathSpan&)> shape;
    /// Parts are drawn or culled one by one.
    float partLength = 50;
    /// One for each section of `shape`.
    std::vector<Material> materials{Material{}};
    /// Stretches the meshes to either side of the spline, but not the collider.
    float widthScale = 1;
    /// How far `shape` strays from the spline along each axis.
    Vec3 reach{10};

    /// Swept along the spline into a MeshCollider on this node.
    std::vector<Profile> colliderProfiles;
    float colliderStep = 5;

    /// The share of the spline to cover, as percents.
    void SetClipRange(double from, double to);
    /// Asks for everything to be made anew, after a change of the fields above.
    void Rebuild();

private:
    void Start() override { CatchUp(); }
    void LateUpdate() override { CatchUp(); }
    void OnSplineChanged() override { SetEnabled(true); }

    void CatchUp();
    void BuildParts(const PathSpan& span);
    std::shared_ptr<const CollisionMesh> SweepProfiles(const PathSpan& span) const;

    double clipFrom_ = 0;
    double clipTo_ = 1;
    std::shared_ptr<const Path> covered_;
    std::vector<Ref<Node>> parts_;
};

}  // namespace vantorq
