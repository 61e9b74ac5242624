#pragma once

#include "race/steering/Steering.h"

namespace vantorq {

class PlayerController;

/// The finger on the screen: holding drives, lifting brakes, and dragging steers toward a point under it.
class PlayerSteering : public Steering {
public:
    Ref<PlayerController> playerController;
    float screenSensitivity = 1;
    float swerveSpeed = 100;
    /// A finger is down and steers.
    bool allowSwerve = false;

    void SetActive(bool active) override;
    void ToggleAllow() { SetActive(!isActive); }
    /// With `afterNos`, a press counts even though it lies on a button.
    void CheckInput(bool afterNos);
    /// Ignores the finger, and keeps the brake off, for that long.
    Routine BrakingLockController(float delay);
    /// Turns by the finger's movement rather than toward it.
    void Swerve();
    Quat ClampTargetRotation(Quat rotation) const;
    /// The pointer as a share of the screen's width.
    static float GetMouseX();

private:
    void Update() override { CheckInput(false); }
    void FixedUpdate() override;
    void LateUpdate() override { seenPosition_ = node().DrawPose().position; }

    void NoteTouchDown();
    void RotateCar();
    Vec3 FingerTarget() const;
    Vec3 ClampWorldTouchPos(Vec3 worldTouchPosition) const;

    Vec3 seenPosition_{};
    /// Pixels.
    float startX_ = 0;
    /// How far to the right of the camera's aim the car was when the finger came down.
    float startOffset_ = 0;
    float lastMouseX_ = 0;
    float splineLength_ = 0;
    bool brakingLock_ = false;
};

}  // namespace vantorq
