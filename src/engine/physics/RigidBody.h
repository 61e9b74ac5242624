#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace vantorq {

namespace physics {
class Body;
class PhysicsWorld;
}  // namespace physics

enum class ForceMode {
    /// Acts over the next step.
    Force,
    /// The same, whatever the mass.
    Acceleration,
    /// Acts at once when the next step begins.
    Impulse,
    /// The same, whatever the mass.
    VelocityChange,
};

/// World axes along or about which the solver may not move a body. Game code still may.
enum class Lock : uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = 7,
    Rotation = 56,
    All = 63,
};

constexpr Lock operator|(Lock a, Lock b) {
    return static_cast<Lock>(static_cast<int>(a) | static_cast<int>(b));
}

/// Lets physics move its node. The colliders on the node and below it, down to the next rigid body, are its shape.
/// To place a body, write its node's pose: it keeps its velocity. What moves in a physics step is drawn interpolated.
class RigidBody : public Component {
public:
    /// Per second: each step the velocity is divided by 1 + drag * step, so an acceleration a settles at a / drag.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Radians a second.
    float maxAngularSpeed = 7;
    bool useGravity = true;
    /// Sweeps the body along each step, so that it cannot skip through what is thinner than the step is long.
    bool continuous = false;
    /// Lies still until something touches or pushes it; costs nothing until then.
    bool startsAsleep = false;

    RigidBody();
    ~RigidBody() override;

    /// Kilograms.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    /// A kinematic body is moved by game code alone, and shoves others out of its way.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    void SetLocks(Lock locks);
    /// Of the body's surface, 0..1. Wheels have their own grip.
    void SetFriction(float friction);

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second about the world's axes.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 velocity);
    Vec3 VelocityAt(Vec3 point) const;
    /// In the world: the middle of the body's solid colliders.
    Vec3 CenterOfMass() const;

    // These add up until the next step. A value that is not finite is ignored.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// In radians, about the world's axes.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);

private:
    friend class physics::Body;
    friend class physics::PhysicsWorld;
    friend class WheelCollider;

    /// What has been asked since the last step, for each ForceMode.
    struct Pending {
        Vec3 byMode[4];
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnNodeMoved() override;
    void Reconfigure();
    void Wake();

    float mass_ = 1;
    float friction_ = 0.6f;
    bool kinematic_ = false;
    Lock locks_ = Lock::None;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Pending forces_;
    Pending torques_;
    std::unique_ptr<physics::Body> body_;
};

}  // namespace vantorq
