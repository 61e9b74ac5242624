/*
 * Turns the stored push into motion: each driving step picks the drag from wheel contact, eases
 * `currentAcceleration` towards its target and applies it along the given direction. Launches,
 * jumps and the finish change the body's velocity directly instead. Init must come first, since
 * driving, launching and finishing use the references it finds. The base and part speeds take in
 * `drag_ground` when they are computed, so a later change of that drag needs them computed again.
 */
#include "race/drive/EngineController.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineProjector.h"
#include "frame/shared/Layers.h"
#include "frame/store/PreferenceManager.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "merge/fever/FeverMode.h"
#include "race/contacts/TrackTriggers.h"
#include "race/drive/CarConstraint.h"
#include "race/finish/FinishLineDetector.h"
#include "race/flow/RaceManager.h"
#include "race/steering/Steering.h"
#include "race/wheels/TireSpinner.h"
#include "race/wheels/WheelsManager.h"
#include "screens/skills/NosCanvas.h"
#include "track/obstacles/Ramp.h"
#include "track/road/Chunk.h"

namespace vantorq {
namespace {

constexpr float kSlowestCarSpeed = 50;
constexpr float kSpeedStatsPerUnit = 12;
constexpr float kLaunchGain = 1.2f;
constexpr float kLaunchCutInFever = 1.3f;
constexpr float kSpinCalmingPerLaunch = 0.2f;
constexpr float kRoofReach = 1.4f;

/// The body's blend shapes.
enum Dent { kRear, kRightSide, kLeftSide, kFront, kDentCount };

}  // namespace

void EngineController::Init() {
    if (std::exchange(isInited_, true)) return;
    projector = node().GetInChildren<SplineProjector>();
    carModifier = node().GetInChildren<CarModifier>();
    rb = node().GetInChildren<RigidBody>();
    constraint = node().Get<CarConstraint>();
}

float EngineController::Speed() const {
    return rb ? Length(rb->Velocity()) : 0;
}

double EngineController::Progress() const {
    return projector->Percent();
}

void EngineController::UpdateBaseSpeed(float speedStat) {
    // A stat of 120 gives 120 / 12 + 50 = 60 units a second, stored as 120 at a drag of 2.
    baseSpeed = (speedStat / kSpeedStatsPerUnit + kSlowestCarSpeed) * drag_ground;
}

void EngineController::UpdateModSpeed(float totalModLevel) {
    modSpeed = baseUpgradeMultiplier * totalModLevel * drag_ground;
}

// Switching either way brings the car to rest with no push, so a caller that wants motion must add
// it afterwards.
void EngineController::SetRaceMode(bool active) {
    constraint->SetEnabled(active);
    currentAcceleration = 0;
    rb->SetVelocity({});
    speedLimitMultiplier = 1;
}

// In the air no push is applied, but `currentAcceleration` is kept, so the car lands with the push
// it left with. The drag set here is also how the player's WaitForLanding knows that the car is
// down.
void EngineController::MoveOnRoad(Vec3 forward, float pushes) {
    const float groundForce = wheelsManager->GetGroundForce();
    rb->drag = groundForce > 0 ? drag_ground : drag_air;
    if (groundForce > 0) {
        Move(forward, groundForce, pushes);
    } else {
        OnAirborne();
    }
}

void EngineController::Move(Vec3 forward, float contactMultiplier, float pushes) {
    if (CarBody* body = carModifier->ActiveBodyScript()) body->SetTailLight(isBraking);

    if (!isBraking) {
        brakingDuration_ = 0;
        // With components summing to 120, multipliers of 1 and a drag of 2, a contact of 1 settles
        // at 60 units a second and one of 0.5 at 30.
        const float target = fakeSpeedMultiplier * (speedLimitMultiplier * (MaxSpeed() * contactMultiplier));
        const float rate = accelerationRate * accelerationFactor_ + boostedAccelerationRate;
        currentAcceleration = Lerp(currentAcceleration, target, rate * Time::Delta());
    } else if (IsPlayer()) {
        Brake();
    } else {
        // Leaves before the force is added: a rival that brakes is slowed by drag alone and
        // resumes with its old push.
        return;
    }
    rb->AddForce(forward * (currentAcceleration * pushes), ForceMode::Acceleration);
}

// The push stays whole until `brakingTime` has passed, then falls towards zero at `brakePower`
// times the usual rate. Move still applies what is left of it, and clears the clock once braking
// ends.
void EngineController::Brake() {
    // Choosing a skill takes the finger off the road; that must not cost speed.
    if (NosCanvas::instance && NosCanvas::instance->panelActive) return;

    if (brakingDuration_ < brakingTime) {
        brakingDuration_ += Time::PhysicsStep();
    } else {
        const float rate = accelerationRate * accelerationFactor_ * brakePower;
        currentAcceleration = Lerp(currentAcceleration, 0, rate * Time::Delta());
    }
}

// The old velocity goes first, so the launch is the same at any arrival speed; the ramp's own
// velocity must follow that reset or be lost. A strength of 26 in fever adds 26 / 1.3 * 1.2 = 24,
// while `deltaJump` is taken from the uncut 26.
void EngineController::BoostSpeed(float strength, Vec3 dir, const TumbleTrigger* tumple, const Ramp* ramp) {
    rb->SetVelocity({});
    if (ramp) {
        constraint->deltaJump = strength * kSpinCalmingPerLaunch;
        rb->SetVelocity(IsPlayer() ? ramp->playerExtraForce : ramp->extraForce);
    }
    if (IsPlayer() && FeverMode::instance && FeverMode::instance->isInFever) strength /= kLaunchCutInFever;
    rb->AddForce(dir * (strength * kLaunchGain), ForceMode::VelocityChange);
    if (IsPlayer() && tumple) rb->AddForce(tumple->tumbleForce, ForceMode::VelocityChange);
}

void EngineController::Jump(const CarJumper& jumper) {
    rb->AddForce(jumper.power * Vec3(1, IsPlayer() ? 1 : 2, 1), ForceMode::VelocityChange);
}

void EngineController::SpinTires(float speed) {
    wheelsManager->tireSpinner->SpinTires(speed);
}

void EngineController::PrepareForFinish(Vec3 forward) {
    isBraking = false;
    isActive = false;
    SetRaceMode(false);

    node().SetForward(forward);
    rb->drag = drag_air;
    if (RaceManager::instance->isRaceDrift) node().SetPosition(node().Position() + kUp);
    const float cruisingSpeed = Ratio(baseSpeed + modSpeed + nitroSpeed, drag_ground);
    // Must follow SetRaceMode, which clears the velocity. With 120 of base, part and nitro speed
    // and a drag of 2, the car is thrown at 120 / 2 * 2 = 120 units a second.
    rb->AddForce(forward * (cruisingSpeed * 2), ForceMode::VelocityChange);
    node().Get<Steering>()->SetActive(false);
}

void EngineController::FinishDetector() {
    if (!detectorActive || !finishLine || Progress() < finishLine->Percent()) return;
    detectorActive = false;

    const Vec3 forward = -FinishLineDetector::instance->node().Up();
    if (IsPlayer()) {
        FinishLineDetector::instance->FinishPlayer(forward);
    } else {
        PrepareForFinish(forward);
    }
    Log::Info("{} : finished", node().Name());
}

// Dents add up from knock to knock until a shape reaches its full weight. A power of (3, 0, -5)
// with a multiplier of 2 adds 6 to the right side and 10 to the rear.
void EngineController::CarBending(Vec3 power) {
    const CarBody* body = carModifier->ActiveBodyScript();
    if (!body) return;

    MeshRenderer& renderer = body->Renderer();
    const auto deepen = [&](Dent dent, float force) {
        const float weight = renderer.BlendShapeWeight(dent) + std::abs(force) * bendingMultiplier;
        renderer.SetBlendShapeWeight(dent, Clamp(weight, 0, MeshRenderer::kFullWeight));
    };
    deepen(power.x > 0 ? kRightSide : kLeftSide, power.x);
    deepen(power.z > 0 ? kFront : kRear, power.z);

    if (!IsPlayer()) return;
    for (int dent = 0; dent < kDentCount; ++dent) {
        PreferenceManager::SetPlayerCarBlendValue(dent, renderer.BlendShapeWeight(dent));
    }
}

void EngineController::TipOverControl() {
    // The ray follows the car's own up, so it meets the road only when the roof faces it.
    const auto hit = Physics::Raycast(node().Position(), node().Up(), kRoofReach, {Layers::kDefault, Layers::kChunk});
    if (hit && hit->node().GetInParent<Chunk>()) constraint->RotateReset();
}

}  // namespace vantorq
