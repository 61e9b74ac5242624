/*
 * Turns the car's node and sets the yaw of its front tires. The car turns either by an input,
 * through Rotate, or toward a heading, through TurnTowards. SetFrontYaw keeps frontYaw_, on which
 * RotateFrontTires and FrontTiresRotateToZero build; the other tire methods write to the nodes
 * directly and leave it unchanged.
 */
#include "race/steering/Steering.h"

#include "engine/spline/SplineProjector.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/EngineController.h"
#include "race/wheels/WheelsManager.h"
#include "track/obstacles/Obstacle.h"

namespace vantorq {
namespace {

Quat WithYaw(Vec3 euler, float yaw) {
    return FromEuler(euler.x, yaw, euler.z);
}

}  // namespace

void Steering::Awake() {
    controller = node().Get<EngineController>();
    spProjector = node().GetInChildren<SplineProjector>();
}

void Steering::SetActive(bool active) {
    isActive = active;
    SetEnabled(active);
    RotateTires(0);
}

void Steering::Rotate(float horizontal) {
    // In the air the wheels still turn, but the car does not.
    if (controller->wheelsManager->IsTouchingGround()) {
        node().Rotate({0, GetRotateMultiplier() * horizontal * Time::PhysicsStep(), 0});
    }
    RotateTires(horizontal);
}

void Steering::TurnTowards(float yaw, float maxDegrees) {
    const Vec3 euler = node().Euler();
    // DeltaAngle takes the short way round: from 350 to 10 is +20, not -340.
    node().SetRotation(WithYaw(euler, euler.y + Clamp(DeltaAngle(euler.y, yaw), -maxDegrees, maxDegrees)));
}

float Steering::GetRotateMultiplier() const {
    const float pace = Ratio(controller->Speed(), controller->baseSpeed + controller->modSpeed);
    // At least a twentieth is left: of 50 degrees a second, a curve value of 0.5 leaves 26.25 and
    // 1 leaves 2.5.
    return rotateSpeed - rotateSpeed * 0.95f * Clamp01(steeringCurve.Evaluate(pace));
}

Vec3 Steering::GetForwardDirection() const {
    const Spline* track = spProjector->GetSpline();
    const bool onTrack =
        track && track->node().IsActiveInHierarchy() && node().Position().z > track->node().Position().z;
    return onTrack ? spProjector->Result().forward : kForward;
}

void Steering::SoftResetLook() {
    if (const Spline* track = spProjector->GetSpline()) {
        node().LookAt(track->Evaluate(spProjector->Percent() + 0.01).position);
    }
}

// The middle of the wider of the two gaps between this car and the road's edges.
float Steering::GetInversePositionX() const {
    constexpr float kHalfWidth = 0.75f;
    const float edge = CarConstraint::roadWidth() / 2;
    const float x = node().Position().x - spProjector->Result().position.x;
    const float right = x + kHalfWidth, left = x - kHalfWidth;
    // On a road 10 wide with the car at 2, its sides are at 2.75 and 1.25. The left gap is wider,
    // and its middle is (1.25 - 5) / 2 = -1.875. A tie goes to the right.
    return std::abs(right) <= std::abs(left) ? (right + edge) / 2 : (left - edge) / 2;
}

void Steering::RotateTires(float horizontal) {
    constexpr float kFullLock = 50;
    RotateTiresLocally(Clamp(horizontal, -1, 1) * kFullLock);
}

void Steering::RotateFrontTires(float yRot) {
    SetFrontYaw(Clamp(frontYaw_ + yRot, -kWidestWheelYaw, kWidestWheelYaw));
}

void Steering::FrontTiresRotateToZero() {
    // A delta of 0.02 s takes off a fifth at each call: 50, 40, 32.
    SetFrontYaw(Lerp(frontYaw_, 0, Time::Delta() * 10));
}

void Steering::SetFrontYaw(float yaw) {
    frontYaw_ = yaw;
    for (const auto& tire : frontTires) tire->SetLocalEuler({0, yaw, 0});
}

void Steering::RotateTiresLocallyLerp(float yRot, float speed) {
    for (const auto& tire : frontTires) {
        tire->SetLocalRotation(Slerp(tire->LocalRotation(), WithYaw(tire->LocalEuler(), yRot), Time::Delta() * speed));
    }
}

void Steering::RotateTiresGlobally(float yRot) {
    for (const auto& tire : frontTires) tire->SetRotation(WithYaw(tire->Euler(), yRot));
}

void Steering::RotateTiresLocally(float yRot) {
    for (const auto& tire : frontTires) tire->SetLocalRotation(WithYaw(tire->LocalEuler(), yRot));
}

}  // namespace vantorq
