#pragma once

#include <memory>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletMath.h"

namespace vantorq::physics {

class Body;

/// An enabled collider as Bullet knows it: a leaf of the search tree and, when solid, part of a body or a fixed object.
/// Changes are only noted as they happen; the world has them carried out before it next looks.
class Shape {
public:
    explicit Shape(Collider& collider);
    ~Shape();

    void MarkMoved();
    /// Its form, its layer or the body it belongs to.
    void MarkChanged();
    void Refresh();
    /// The body is going away.
    void LeaveBody();

    Collider& GetCollider() const { return collider_; }
    /// Rises with the order of creation, which keeps replays alike.
    uint32_t Id() const { return id_; }
    Body* GetBody() const { return body_; }
    bool IsTrigger() const { return trigger_; }
    Layer GetLayer() const { return layer_; }
    /// Whether the layer rules and the ignored pairs let the two meet.
    bool Meets(const Shape& other) const;

    /// Null at scale 0.
    btCollisionShape* Geometry() const { return geometry_.get(); }
    /// Null for a hollow mesh.
    const btConvexShape* Convex() const;
    const btTransform& Pose() const { return pose_; }
    const btDbvtVolume& Bounds() const { return bounds_; }
    /// The pose within the body's node, in world units.
    const Node::Pose& PoseInBody() const { return poseInBody_; }
    /// The number of the physics step in or before which it last changed.
    uint64_t ChangedAtStep() const { return changedAtStep_; }

private:
    void Withdraw();
    void Rebuild();
    void Place();
    void PlaceInTree();
    Node::Pose MeasurePoseInBody() const;

    Collider& collider_;
    uint32_t id_;
    Body* body_ = nullptr;
    bool trigger_ = false;
    Layer layer_{};
    Vec3 scale_;
    std::shared_ptr<const CollisionMesh> mesh_;
    std::unique_ptr<btCollisionShape> geometry_;
    std::unique_ptr<btCollisionObject> fixed_;
    btDbvtNode* leaf_ = nullptr;
    btTransform pose_;
    btDbvtVolume bounds_;
    Node::Pose poseInBody_;
    uint64_t changedAtStep_ = UINT64_MAX;
    bool queued_ = false;
    bool changed_ = false;
};

}  // namespace vantorq::physics
