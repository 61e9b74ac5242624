#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Swings its node to and fro about its local y axis, in time with the physics steps.
class PendulumObstacle : public Component {
public:
    /// Degrees to each side.
    float rotation = 0;
    /// Passes through the middle each second.
    float freq = 1;

    /// Its node's local rotation that many seconds from now.
    Quat RotationIn(float seconds) const;

private:
    void Awake() override;
    void FixedUpdate() override;

    Vec3 restAngles_{0};
    double clock_ = 0;
};

}  // namespace vantorq
