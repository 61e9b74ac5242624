/*
 * Holds the settings, velocity and pending pushes that game code gives a body, while the
 * physics::Body that exists between OnEnable() and OnDisable() carries them to Bullet. Setters
 * only store values and mark or wake that body; the work is done in the next step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace vantorq {

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float mass) {
    constexpr float kLightest = 1e-3f;
    // FreeMotion() divides by the mass, so it must stay above 0. In this argument order NaN
    // becomes the minimum too, since comparing with it is false.
    mass_ = std::max(kLightest, mass);
    Reconfigure();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    velocity_ = angularVelocity_ = {};
    Reconfigure();
    Wake();
}

void RigidBody::SetLocks(Lock locks) {
    if (locks_ == locks) return;
    locks_ = locks;
    Reconfigure();
    Wake();
}

void RigidBody::SetFriction(float friction) {
    friction_ = friction;
    Reconfigure();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!IsFinite(velocity)) return;
    velocity_ = velocity;
    Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!IsFinite(velocity)) return;
    angularVelocity_ = velocity;
    Wake();
}

Vec3 RigidBody::VelocityAt(Vec3 point) const {
    return velocity_ + cross(angularVelocity_, point - CenterOfMass());
}

Vec3 RigidBody::CenterOfMass() const {
    return body_ ? body_->CenterOfMass() : node().Position();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // A push on a disabled or kinematic body is dropped, not kept for later.
    if (!body_ || kinematic_ || !IsFinite(force)) return;
    forces_.byMode[static_cast<int>(mode)] += force;
    Wake();
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!body_ || kinematic_ || !IsFinite(torque)) return;
    torques_.byMode[static_cast<int>(mode)] += torque;
    Wake();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    AddForce(force, mode);
    // A force of (0, 0, 10) applied 2 units along x from the centre gives a torque of (0, -20, 0).
    AddTorque(cross(position - CenterOfMass(), force), mode);
}

void RigidBody::OnEnable() {
    WatchNode();
    body_ = std::make_unique<physics::Body>(*this);
    physics::PhysicsWorld::RegroupTree(node());
}

void RigidBody::OnDisable() {
    body_.reset();
    forces_ = torques_ = {};
}

void RigidBody::OnNodeMoved() {
    if (body_) body_->MarkMoved();
}

void RigidBody::Reconfigure() {
    if (body_) body_->MarkChanged();
}

void RigidBody::Wake() {
    if (body_) body_->Wake();
}

}  // namespace vantorq
