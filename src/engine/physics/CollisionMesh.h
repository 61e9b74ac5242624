#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class btBvhTriangleMeshShape;

namespace vantorq {

/// Triangles to collide with, from either side. Share one among all the colliders of that shape.
class CollisionMesh {
public:
    /// Three indices to a triangle. A convex collider needs only the points.
    explicit CollisionMesh(std::vector<Vec3> points, std::vector<uint32_t> indices = {});
    ~CollisionMesh();

    const std::vector<Vec3>& Points() const { return points_; }
    bool HasTriangles() const { return indices_.size() >= 3; }
    /// The triangles sorted for searching; built on first use.
    btBvhTriangleMeshShape& Tree() const;

private:
    struct SearchTree;

    std::vector<Vec3> points_;
    std::vector<uint32_t> indices_;
    mutable std::unique_ptr<SearchTree> tree_;
};

}  // namespace vantorq
