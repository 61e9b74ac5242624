/*
 * Ties a collider's physics shape to its enabled state: the shape is built on enabling and dropped
 * on disabling. Setters store their value and mark a live shape as changed; without one, only the
 * value is kept.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Shape.h"

namespace vantorq {

Collider::Collider(Vec3 center) : center_(center) {}

// Defined here, where Shape is complete, since the unique_ptr must be able to delete it.
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    Reshape();
    return *this;
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    Reshape();
}

RigidBody* Collider::AttachedBody() const {
    return node().GetInParent<RigidBody>();
}

void Collider::Reshape() {
    if (shape_) shape_->MarkChanged();
}

void Collider::OnEnable() {
    WatchNode();
    shape_ = std::make_unique<physics::Shape>(*this);
}

void Collider::OnDisable() {
    shape_.reset();
}

void Collider::OnNodeMoved() {
    if (shape_) shape_->MarkMoved();
}

void Collider::OnNodeRegrouped() {
    Reshape();
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    Reshape();
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    Reshape();
}

}  // namespace vantorq
