/*
 * Flies the player's car for a limited time. SetFlight is the single switch: it trades places with
 * the PlayerController, so that one of the two is enabled at a time, and starts or stops the
 * sounds, effects, wings and timer. While in the air, FlightTimer raises the wanted height, Update
 * reads the pointer and FixedUpdate applies the forces. When the time is up, the timer calls
 * SetFlight itself, and the car's constraint is eased back in.
 */
#include "race/powerups/FlightController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/spline/SplineProjector.h"
#include "engine/ui/Image.h"
#include "frame/audio/SoundManager.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/CurveManager.h"
#include "frame/shared/Layers.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "race/camera/CamManager.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/PlayerController.h"
#include "race/steering/PlayerSteering.h"
#include "screens/hud/TopSpeedManager.h"

namespace vantorq {
namespace {

/// The jets add this much to the engine's push.
constexpr float kThrustShare = 0.5f;
constexpr float kFovMultiplier = 1.33f;
constexpr float kGroundSight = 1000;
/// The wings come out a moment after the take-off.
constexpr float kWingsDelay = 0.01f;
constexpr float kWingsFoldSeconds = 1;
/// The turning rate that a landing ramps up to, and over how long.
constexpr float kLandedConstraintSpeed = 100;
constexpr float kLandingSeconds = 2;
constexpr float kEmergencyLandingSeconds = 100;

}  // namespace

void FlightController::Awake() {
    instance = this;
    controller_ = node().Get<PlayerController>();
    // Stays disabled until SetFlight turns it on, so nothing here drives the car on the ground.
    SetEnabled(false);
}

void FlightController::SetFlight(bool isActive, bool isEmergencyLanding) {
    // A repeated call must not restart the timer or replay the wings.
    if (isActive == isFlying) return;
    isFlying = controller_->isFlying = isActive;
    controller_->SetEnabled(!isActive);
    SetEnabled(isActive);
    HoldConstraint(isActive, isEmergencyLanding);

    controller_->rb->drag = controller_->drag_ground;
    controller_->isBraking = false;
    // Begins at the push the car already had, so that FixedUpdate can ease it up to the top speed
    // without a jolt.
    flightAcceleration_ = controller_->currentAcceleration;
    rotate_ = controller_->GetRot();
    // A finger that is already down at take-off steers from where it is now, not from an older
    // press.
    lastMouseX_ = PlayerSteering::GetMouseX();

    SoundManager::instance->SetFlightSound(isActive);
    flightCanvas->SetActive(isActive);
    ShowWings(isActive);
    flightWindFX->SetActive(isActive);
    for (const auto& jet : jetFX) jet->SetPlaying(isActive);
    TopSpeedManager::instance->SetUI(!isActive);

    timer_.Stop();
    if (!isActive) return;
    SoundManager::instance->SetCarRPM(1, 10, 0.7f);
    timer_ = StartRoutine(FlightTimer());
    controller_->carModifier->ActiveBodyScript()->Highlight(highlightColor, true, CurveType::Bell, 1);
}

void FlightController::ShowWings(bool open) {
    // One handle serves both delays. Without the stop, the hiding left over from a landing could
    // strike wings that have just opened again.
    folding_.Stop();
    if (open) {
        folding_ = After(kWingsDelay, [this] {
            wings->node().SetActive(true);
            wings->Restart("wing-open");
        });
        return;
    }
    // A landing within the opening delay finds the wings still hidden, so they are shown before
    // the closing clip starts.
    wings->node().SetActive(true);
    wings->Restart("wing-close");
    folding_ = After(kWingsFoldSeconds, [this] { wings->node().SetActive(false); });
}

void FlightController::HoldConstraint(bool isActive, bool isEmergencyLanding) {
    // A new flight can begin while the last landing is still ramping, and the ramp would overwrite
    // the 0 set here.
    constraintRamp_.Stop();
    if (isActive) {
        controller_->constraint->forcedConstraintSpeed = 0;
    } else {
        constraintRamp_ =
            StartRoutine(EaseConstraintBack(isEmergencyLanding ? kEmergencyLandingSeconds : kLandingSeconds));
    }
}

// Raises the forced speed evenly from its present value. From 0, an ordinary landing stands at 25
// after half a second; an emergency landing takes 100 seconds and so has only reached 2 after two.
// The reference is held across frames, so the constraint must outlive the routine.
Routine FlightController::EaseConstraintBack(float seconds) {
    float& speed = controller_->constraint->forcedConstraintSpeed;
    const float from = speed;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        speed = Lerp(from, kLandedConstraintSpeed, elapsed / seconds);
        co_await NextFrame();
    }
    // The ramp does not rest at its last value: once it is complete, -1 replaces it.
    speed = -1;
}

Routine FlightController::FlightTimer() {
    const Curve climb = CurveManager::GetCurve(CurveType::Logarithmic);
    for (float elapsed = 0; elapsed < flightDuration; elapsed += Time::Delta()) {
        // Height follows the curve over the whole flight, while the gauge falls evenly: a quarter
        // of the way through it shows 0.75. The clamp keeps the curve from asking for more than
        // flightHeight.
        currentHeight_ = flightHeight * Clamp01(climb.Evaluate(elapsed / flightDuration));
        flightFillImage->SetFill(1 - elapsed / flightDuration);
        co_await NextFrame();
    }
    // SetFlight stops this very routine through timer_, so this has to remain the last step.
    SetFlight(false);
}

void FlightController::Update() {
    if (Input::PointerPressed()) lastMouseX_ = PlayerSteering::GetMouseX();
    // Measured from where the pointer went down, not from the last frame, so holding it off to one
    // side keeps steering.
    xAxis_ = Input::PointerHeld() ? PlayerSteering::GetMouseX() - lastMouseX_ : 0;
    CamManager::instance->SetFOV(flightAcceleration_, kFovMultiplier);
    UIManager::instance->SetProgress(controller_->Progress(), -1);
}

void FlightController::FixedUpdate() {
    constexpr float kPushes = EngineController::kFramePushesPerStep;
    if (Input::PointerHeld()) Nudge();
    Climb();

    // The controller is disabled in flight, so its engine push is asked for here. The jets then
    // add half of flightAcceleration_ on top, scaled by the same number of pushes.
    controller_->Move(node().Forward(), 1, kPushes);
    flightAcceleration_ = Lerp(flightAcceleration_, controller_->MaxSpeed(), Time::Delta());
    controller_->rb->AddForce(node().Forward() * (flightAcceleration_ * kThrustShare * kPushes),
                              ForceMode::Acceleration);
}

void FlightController::Nudge() {
    constexpr float kTunedFrame = 1 / 60.f;
    // Clears any spin in each step in which the pointer is held.
    controller_->rb->SetAngularVelocity({});
    const float shift = xAxis_ * flightSwerveSpeed * kTunedFrame * Time::Delta();
    node().SetPosition(node().Position() + node().Rotation() * (node().Forward() * shift));
}

void FlightController::Climb() {
    const Vec3 position = node().Position();
    const float road = controller_->projector->Result().position.y;
    // With dynamicHeight the target rises with the timer and follows the road up and down;
    // otherwise it is a fixed height in the world.
    const float target = dynamicHeight ? road + currentHeight_ : flightHeight;
    // The lift fades as the car nears the target. With the road at 0 and the target at 10, a car
    // at 4 gets 0.6 of takeOffSpeed, and none once it is at 10.
    float lift = takeOffSpeed * InverseLerp(target, road, position.y);

    const auto ground = Physics::Raycast(position, -kUp, kGroundSight, Layers::kChunk);
    // Pulls down only when a road piece is found and lies further below than flightHeight. With
    // nothing in sight, the lift stays as it is.
    if (ground && ground->distance > flightHeight) lift -= artificialGravity;
    controller_->rb->AddForce(kUp * lift, ForceMode::Acceleration);
}

void FlightController::Tilt() {
    constexpr float kSteepestBank = 40;
    const float turn = xAxis_ * tiltSpeed * Time::Delta();
    const float bank = Input::PointerHeld() ? rotate_.z - turn / 1.5f : MoveTowards(rotate_.z, 0, tiltSpeed / 800);
    rotate_.y += turn;
    rotate_.z = Clamp(bank, -kSteepestBank, kSteepestBank);
    node().SetEuler(rotate_);
}

}  // namespace vantorq
