/*
 * Owns a triangle mesh's points and indices and, on the first call of Tree(), builds Bullet's
 * search tree over them. The tree points into the two vectors instead of copying them, so their
 * storage must stay put while it exists.
 */
#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace vantorq {

struct CollisionMesh::SearchTree {
    // Bullet only reads the two arrays, though it does not say so.
    explicit SearchTree(const CollisionMesh& mesh)
        : triangles(static_cast<int>(mesh.indices_.size() / 3),
                    reinterpret_cast<int*>(const_cast<uint32_t*>(mesh.indices_.data())), 3 * sizeof(uint32_t),
                    static_cast<int>(mesh.points_.size()), const_cast<float*>(&mesh.points_.front().x), sizeof(Vec3)),
          shape(&triangles, /*useQuantizedAabbCompression=*/true) {}

    // Declared before shape, which is constructed from its address and goes on reading through it.
    // A count of 7 indices gives 2 triangles.
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape;
};

CollisionMesh::CollisionMesh(std::vector<Vec3> points, std::vector<uint32_t> indices)
    : points_(std::move(points)), indices_(std::move(indices)) {}

CollisionMesh::~CollisionMesh() = default;

btBvhTriangleMeshShape& CollisionMesh::Tree() const {
    if (!tree_) tree_ = std::make_unique<SearchTree>(*this);
    return tree_->shape;
}

}  // namespace vantorq
