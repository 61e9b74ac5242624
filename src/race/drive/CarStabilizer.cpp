/*
 * Corrects a racing car's velocity and rotation against the road's own axes, each physics step and
 * after knocks. Barriers and air grip come before the height check, so they also act on a car high
 * above the road, while the limits on rise and lean apply only near it. Each step also records the
 * forward pace, which AbsorbKnock needs to restore what a shielded car loses in a collision.
 */
#include "race/drive/CarStabilizer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplineProjector.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/EngineController.h"
#include "race/flow/RaceManager.h"
#include "race/powerups/FlightController.h"
#include "race/powerups/Shield.h"
#include "race/wheels/WheelsManager.h"

namespace vantorq {
namespace {

/// Higher above the road than this, a car is free to spin.
constexpr float kNearRoad = 3;
constexpr float kFastestRiseFromKnock = 3;
constexpr float kSpinKeptFromKnock = 0.5f;
/// Degrees from the road's own slope.
constexpr float kSteepestLean = 14;
/// Per second.
constexpr float kRightingRate = 14;
/// How near the road's edge the car's middle may come.
constexpr float kEdgeClearance = 0.8f;

}  // namespace

bool CarStabilizer::IsRacing() const {
    return car->constraint->IsEnabled();
}

void CarStabilizer::FixedUpdate() {
    if (!IsRacing()) return;
    const SplineSample road = car->projector->Result();
    // Must be refreshed each step, as PloughOn takes it for the pace before the knock.
    pace_ = dot(car->rb->Velocity(), road.forward);
    const bool drifts = RaceManager::instance->isRaceDrift;
    if (!drifts) KeepWithinBarriers(road);
    if (!car->wheelsManager->IsTouchingGround() && (!drifts || FlightController::instance->isFlying)) GripTheAir();
    if (node().Position().y - road.position.y > kNearRoad) return;
    LimitRise(road, fastestRise);
    RightItself(road);
}

void CarStabilizer::AbsorbKnock(const Collision& collision) {
    // The shield is meant to send rivals flying.
    if (!IsRacing() || (!car->IsPlayer() && Shield::IsUp())) return;
    const SplineSample road = car->projector->Result();
    LimitRise(road, kFastestRiseFromKnock);
    car->rb->SetAngularVelocity(car->rb->AngularVelocity() * kSpinKeptFromKnock);
    if (Shield::IsUp() && collision.body && !collision.body->IsKinematic()) PloughOn(road);
}

// What the shield throws aside is made light only after the solver has charged the car for its full weight.
void CarStabilizer::PloughOn(const SplineSample& road) {
    // A pace of 40 that has dropped to 31 gets 9 back along the road; a car that gained speed is
    // left as it is.
    const float lost = pace_ - dot(car->rb->Velocity(), road.forward);
    if (lost > 0) car->rb->SetVelocity(car->rb->Velocity() + road.forward * lost);
}

void CarStabilizer::GripTheAir() {
    const Vec3 right = node().Right();
    // The pull grows with the sideways speed and opposes it, so forward and vertical motion stay
    // unaffected.
    car->rb->AddForce(right * (-airGrip * dot(car->rb->Velocity(), right)), ForceMode::Acceleration);
}

void CarStabilizer::LimitRise(const SplineSample& road, float fastest) {
    // Rising at 8 with a limit of 3 loses 5. A falling car has a negative excess and keeps its
    // velocity.
    const float excess = dot(car->rb->Velocity(), road.up) - fastest;
    if (excess > 0) car->rb->SetVelocity(car->rb->Velocity() - road.up * excess);
}

void CarStabilizer::RightItself(const SplineSample& road) {
    if (Angle(node().Up(), road.up) <= kSteepestLean) return;
    // The nose direction is flattened onto the road's plane, so righting the car keeps its
    // heading.
    const Vec3 heading = node().Forward() - road.up * dot(node().Forward(), road.up);
    const float share = kRightingRate * Time::Delta();
    node().SetRotation(Slerp(node().Rotation(), LookRotation(heading, road.up), share));
    car->rb->SetAngularVelocity(Lerp(car->rb->AngularVelocity(), Vec3(0), share));
}

void CarStabilizer::KeepWithinBarriers(const SplineSample& road) {
    const float limit = CarConstraint::roadWidth() / 2 - kEdgeClearance;
    // On a road 10 wide the limit is 4.2, so an offset of 5 moves the car back by 0.8.
    const float offset = dot(node().Position() - road.position, road.right);
    if (std::abs(offset) <= limit) return;

    const Vec3 outward = offset > 0 ? road.right : -road.right;
    node().SetPosition(node().Position() - outward * (std::abs(offset) - limit));
    // Only outward speed is removed; a car already heading inward keeps its own.
    car->rb->SetVelocity(car->rb->Velocity() - outward * std::max(0.f, dot(car->rb->Velocity(), outward)));
}

}  // namespace vantorq
