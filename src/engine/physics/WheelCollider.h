#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

namespace physics {
class Suspension;
}

/// A wheel of the rigid body above it: a ray with a spring, a damper and side grip, which rolls without resistance.
/// Its node is the hub of the car at rest; the springs are set so that the car then stands level, whatever its mass.
/// It stands on whatever its layer collides with, but for triggers and its own car.
class WheelCollider : public Component {
public:
    /// Scaled by the node.
    float radius = 0.45f;
    /// How far the wheel reaches below its rest, and how far it gives above it.
    float travel = 0.35f;
    /// Of the spring, in radians a second.
    float springRate = 18;
    /// 1 settles without a bounce.
    float dampingRatio = 0.8f;
    /// The rate, per second, at which a sideways slide dies at a stiffness of 1.
    float sideGrip = 12;
    float sidewaysStiffness = 1;

    /// As of the last physics step.
    bool IsGrounded() const { return grounded_; }

private:
    friend class physics::Suspension;

    void OnEnable() override;
    void OnDisable() override;
    void TellBody();

    bool grounded_ = false;
    /// How far the hub is pushed above its rest; negative when it hangs.
    float compression_ = 0;
    /// Meaningful while grounded.
    Vec3 groundNormal_;
};

}  // namespace vantorq
