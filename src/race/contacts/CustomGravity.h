#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Pulls the rigid body on its node down while ground lies close below it.
class CustomGravity : public Component {
public:
    /// A change of velocity, each physics step.
    Vec3 velForce{};
    LayerMask groundLayers;
    float rayDistance = 5;
    bool isHit = false;

private:
    void FixedUpdate() override;
};

}  // namespace vantorq
