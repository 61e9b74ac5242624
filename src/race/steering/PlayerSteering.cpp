/*
 * Turns the finger into braking and heading. Update reads presses and releases through CheckInput,
 * which sets the brake and allowSwerve; FixedUpdate steers while allowSwerve or a flight lasts.
 * RotateCar takes a point from FingerTarget, keeps it on the road with ClampWorldTouchPos and
 * turns toward it. LateUpdate stores where the car was drawn, because the finger is compared with
 * what the camera shows. SetActive(true) must come first, as it fills in the touch's origin and
 * the spline's length.
 */
#include "race/steering/PlayerSteering.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/spline/SplineProjector.h"
#include "engine/ui/UiEvents.h"
#include "frame/shared/LaunchOptions.h"
#include "race/camera/CamManager.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/PlayerController.h"
#include "race/flow/RaceManager.h"
#include "race/steering/Angles.h"
#include "race/wheels/WheelsManager.h"

namespace vantorq {
namespace {

/// The finger's target has the screen height of the point this far ahead of the car.
constexpr float kHorizonAhead = 20;
/// And lies this much farther from the camera than the car does.
constexpr float kTargetDepth = 5;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

float PlayerSteering::GetMouseX() {
    return Ratio(Input::PointerPosition().x, Screen::Width());
}

void PlayerSteering::SetActive(bool active) {
    Steering::SetActive(active);
    if (!active) return;
    // NoteTouchDown measures from this, and LateUpdate may not have run yet.
    seenPosition_ = node().Position();
    NoteTouchDown();
    if (const Spline* track = spProjector->GetSpline()) splineLength_ = track->Length();
}

void PlayerSteering::CheckInput(bool afterNos) {
    if (!isActive || brakingLock_) {
        const RaceManager& race = *RaceManager::instance;
        if (race.hasRaceStarted || race.hasRacePreStarted) controller->isBraking = false;
        return;
    }

    if (Input::PointerPressed()) {
        NoteTouchDown();
        if (afterNos || !UiEvents::IsPointerOverUi()) {
            lastMouseX_ = GetMouseX();
            controller->isBraking = false;
            allowSwerve = true;
        }
    }
    // Handled after the press, so a tap within one frame leaves the car braking.
    if (Input::PointerReleased()) {
        lastMouseX_ = 0;
        controller->isBraking = true;
        allowSwerve = false;
    }
}

// The camera trails a car in an outer lane, so aiming at the screen's middle would pull it out of that lane.
void PlayerSteering::NoteTouchDown() {
    startX_ = Input::PointerPosition().x;
    const Node* filmed = CamManager::instance->GetCam()->follow;
    startOffset_ = filmed ? dot(seenPosition_ - filmed->Position(), spProjector->Result().right) : 0;
}

Routine PlayerSteering::BrakingLockController(float delay) {
    brakingLock_ = true;
    co_await Seconds(delay);
    brakingLock_ = false;
}

void PlayerSteering::FixedUpdate() {
    // A flight steers on without a finger; otherwise the wheels ease back to straight.
    if (!allowSwerve && !playerController->isFlying) {
        FrontTiresRotateToZero();
    } else if (!LaunchOptions::Current().developerTools || !Input::KeyHeld("V")) {
        RotateCar();
    }
}

void PlayerSteering::RotateCar() {
    const Vec3 direction = Flat(Normalized(ClampWorldTouchPos(FingerTarget()) - node().Position()));
    // With a rotateSpeed of 50 and a step of 0.02 s, this turns by at most 1 degree.
    TurnTowards(YawOf(direction), rotateSpeed * Time::PhysicsStep());

    // The wheels show far more than the little that is left of the turn.
    const float wheelYaw = YawOf(Inverse(node().Rotation()) * direction * Vec3(20, 1, 1));
    // With 1 degree left to turn, the twentyfold x gives atan(20 * tan 1) = 19 degrees; 5 degrees
    // left already reach the limit of 60.
    RotateTiresLocallyLerp(ClampAngle(wheelYaw, -kWidestWheelYaw, kWidestWheelYaw),
                           Lerp(20, 1, controller->SpeedRate() / 30));
}

Vec3 PlayerSteering::FingerTarget() const {
    const Camera& camera = *CamManager::instance->mainCam;
    // The camera shows the car where it was last drawn. At racing speed it has moved on by a length since then.
    const Vec3 seen = seenPosition_;
    // Only the drag counts, not where the finger came down: on a screen 1080 wide, a drag from 300
    // to 400 gives 100 + 540 = 640.
    const Vec3 screen(Input::PointerPosition().x - startX_ + std::floor(Screen::Width() / 2),
                      camera.WorldToScreen(seen + Normalized(Flat(node().Forward())) * kHorizonAhead).y,
                      Distance(seen, camera.node().Position()) + kTargetDepth);
    const SplineSample road = spProjector->Result();
    const Vec3 target = camera.ScreenToWorld(screen) + road.right * startOffset_ +
                        road.forward * dot(node().Position() - seen, road.forward);

    Vec3 local = node().InverseTransformPoint(target);
    if (controller->wheelsManager->IsTouchingGround()) {
        // On the ground the sideways part shrinks as the curve rises: with a sensitivity of 1 and
        // a curve value of 0.75, 4 units become 1. In the air it stays whole.
        local.x *= screenSensitivity * (1 - steeringCurve.Evaluate(controller->SpeedRate()));
    }
    return node().TransformPoint(local);
}

Vec3 PlayerSteering::ClampWorldTouchPos(Vec3 worldTouchPosition) const {
    const float lookAhead = Lerp(5, 10, controller->SpeedRate());
    const Vec3 road =
        spProjector->GetSpline()->Evaluate(spProjector->Percent() + Ratio(lookAhead, splineLength_)).position;
    const Vec3 away = Flat(worldTouchPosition - road);
    // The limit is a circle about the road's point ahead: on a road 10 wide, a target 8 away is
    // pulled in to 5. The height does not matter to RotateCar, which uses only the heading.
    const float halfWidth = CarConstraint::roadWidth() / 2;
    if (Length(away) <= halfWidth) return road + away;

    const Vec3 edge = road + Normalized(away) * halfWidth;
    return {edge.x, worldTouchPosition.y, edge.z};
}

void PlayerSteering::Swerve() {
    constexpr float kSharpestTurn = 10, kWheelYawPerScreen = 500;
    const float travel = GetMouseX() - lastMouseX_;
    const float turn = GetRotateMultiplier() * Time::PhysicsStep() * travel * swerveSpeed;
    // Any spin from physics is cleared, so that it does not add to the finger's turn.
    controller->rb->SetAngularVelocity({});
    node().Rotate({0, Clamp(turn, -kSharpestTurn, kSharpestTurn), 0});
    RotateFrontTires(travel * kWheelYawPerScreen);
    lastMouseX_ = GetMouseX();
}

Quat PlayerSteering::ClampTargetRotation(Quat rotation) const {
    const Vec3 euler = ToEuler(rotation);
    const ClampValues range = controller->constraint->dynamicClamp_rotY;
    return FromEuler(euler.x, ClampRotation(euler.y, range.minValue, range.maxValue), euler.z);
}

}  // namespace vantorq
