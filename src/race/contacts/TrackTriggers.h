#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

// What the road's trigger volumes tell the car that enters them.

/// Flips the player's car head over heels. On a trigger tagged "Tumble Trigger", or above a tumbling ramp's trigger.
class TumbleTrigger : public Component {
public:
    /// Full turns.
    int tumbleCount = 1;
    float tumbleTime = 1;
    float tumbleDelay = 0;
    /// A change of velocity.
    Vec3 tumbleForce{};
};

/// On or above a trigger tagged "Car Jumper".
class CarJumper : public Component {
public:
    /// A change of velocity.
    Vec3 power{};
};

/// On a trigger tagged "Yaw Damping": how lazily the camera swings after the road from here on.
class YawDampingTrigger : public Component {
public:
    /// 0 returns to the camera's default.
    float yawDamping = 0;
};

}  // namespace vantorq
