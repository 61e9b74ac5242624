#pragma once

#include <memory>
#include <vector>

#include "engine/physics/CollisionMesh.h"
#include "engine/scene/Component.h"

namespace vantorq {

class RigidBody;

namespace physics {
class PhysicsWorld;
class Shape;
}  // namespace physics

/// A volume that bodies bump into and casts hit, on its node's layer and at its node's scale. It is part of the
/// nearest rigid body at or above its node, or of the fixed world. Switch it with SetEnabled.
///
/// A trigger stops nothing. It reports, and is reported to, every collider that passes through it, provided that one of
/// the two belongs to a rigid body and that neither is a hollow mesh.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    Collider& SetTrigger(bool trigger = true);
    /// In the node's own space.
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    RigidBody* AttachedBody() const;

protected:
    explicit Collider(Vec3 center);
    void Reshape();

private:
    friend class physics::PhysicsWorld;
    friend class physics::Shape;

    void OnEnable() override;
    void OnDisable() override;
    void OnNodeMoved() override;
    void OnNodeRegrouped() override;

    Vec3 center_;
    bool trigger_ = false;
    std::vector<Ref<Collider>> ignored_;
    std::unique_ptr<physics::Shape> shape_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), size_(size) {}

    /// Whole edge lengths.
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

private:
    Vec3 size_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius_(radius) {}

    float Radius() const { return radius_; }

private:
    float radius_;
};

class MeshCollider : public Collider {
public:
    /// Hollow is the triangles themselves, for what physics does not move, such as roads. Convex is their hull.
    enum class Form { Hollow, Convex };

    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh = {}, Form form = Form::Hollow)
        : Collider({}), mesh_(std::move(mesh)), form_(form) {}

    const std::shared_ptr<const CollisionMesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool IsConvex() const { return form_ == Form::Convex; }

private:
    std::shared_ptr<const CollisionMesh> mesh_;
    Form form_;
};

/// A contact with something else, as one side of it sees it.
struct Collision {
    /// The node of the other side's rigid body; without one, of its collider.
    Node& node;
    Collider& collider;
    /// The other side's; may be null.
    RigidBody* body;
    Vec3 point;
    /// Points away from the other side.
    Vec3 normal;
    /// The other side's velocity less this side's, before the two met.
    Vec3 relativeVelocity;
};

}  // namespace vantorq
