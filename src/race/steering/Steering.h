#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace vantorq {

class EngineController;
class SplineProjector;

/// Turns a racing car and its front wheels.
class Steering : public Component {
public:
    std::vector<Ref<Node>> frontTires;
    /// Degrees a second.
    float rotateSpeed = 50;
    /// How much of the steering is lost (0..1) at a share of the top speed.
    Curve steeringCurve;
    bool isActive = false;

    // Found on waking.
    Ref<EngineController> controller;
    Ref<SplineProjector> spProjector;

    virtual void SetActive(bool active);

    /// Turns the car for one physics step; `horizontal` is -1 (left) to 1.
    void Rotate(float horizontal);
    /// Degrees a second at the present speed.
    float GetRotateMultiplier() const;
    Vec3 GetForwardDirection() const;
    void SoftResetLook();
    /// The offset from the road's centre at which another car passes this one.
    float GetInversePositionX() const;

    void RotateTires(float horizontal);
    void RotateFrontTires(float yRot);
    void FrontTiresRotateToZero();
    void RotateTiresLocallyLerp(float yRot, float speed);
    void RotateTiresGlobally(float yRot);
    void RotateTiresLocally(float yRot);

protected:
    static constexpr float kWidestWheelYaw = 60;

    void Awake() override;

    /// Turns about the vertical toward `yaw`, keeping pitch and roll.
    void TurnTowards(float yaw, float maxDegrees);

private:
    void SetFrontYaw(float yaw);

    float frontYaw_ = 0;
};

}  // namespace vantorq
