#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// One wheel that pushes the rigid body above it off the ground with a fixed force.
class CustomWheel : public Component {
public:
    float wheelHalfRad = 0.45f;
    float springForce = 5000;
    Ref<Node> mesh;

private:
    void FixedUpdate() override;
};

}  // namespace vantorq
