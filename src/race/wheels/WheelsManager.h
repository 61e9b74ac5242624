#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class TireSpinner;
class WheelCollider;

/// A car's four physics wheels: front left, front right, rear left, rear right.
class WheelsManager : public Component {
public:
    Ref<TireSpinner> tireSpinner;
    std::vector<Ref<WheelCollider>> wheelColliders;

    /// A quarter for each wheel on the ground.
    float GetGroundForce() const;
    bool IsWheelTouchingGround(int index) const;
    bool IsTouchingGround() const { return GetGroundForce() > 0; }
    /// Shows the child of that index alone.
    void ActivateBodyWheels(int level);
    void ChangeLayer(Layer layer);
    /// Lets the wheel models fall off.
    void DestructWheels();
    void DisableWheelFX(float delay);
};

}  // namespace vantorq
