#pragma once

#include "track/obstacles/Obstacle.h"

namespace vantorq {

/// Launches the cars that enter its trigger. Rivals steer onto it.
class Ramp : public Obstacle {
public:
    float rampForce = 15;
    /// The slope itself.
    Ref<Collider> collider;
    /// The launch trigger.
    Ref<Collider> triggerCollider;
    /// The player's car tumbles in the air.
    bool tumpleTrigger = false;
    /// The world velocities that replace a rival's and the player's before the launch.
    Vec3 extraForce{0};
    Vec3 playerExtraForce{0};

    float GetInversePositionX(float roadWidth) const override;

private:
    void Start() override;
};

}  // namespace vantorq
