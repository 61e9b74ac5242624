/*
 * Each physics step aims the car at a point on the road ahead and turns it toward that point,
 * while a box swept along the same line looks for something to pass. What it hits changes only
 * splineOffsetX, and the aim has been worked out by then, so the car answers from the next step
 * on. Nothing here brings the offset back to the middle: it stays until another hit replaces it.
 */
#include "race/ai/AISteering.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplineProjector.h"
#include "frame/flow/Main.h"
#include "frame/shared/Tags.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/EngineController.h"
#include "race/steering/Angles.h"
#include "race/wheels/WheelsManager.h"
#include "track/obstacles/Obstacle.h"
#include "track/obstacles/TurbineObstacle.h"
#include "track/traffic/TrafficCar.h"

namespace vantorq {
namespace {

// Half extents: the swept box is 2.5 wide, 1 high and 3 long.
constexpr Vec3 kProbeHalfSize{1.25f, 0.5f, 1.5f};
/// A car ahead must be this much slower to be worth passing.
constexpr float kPassingMargin = 2;
constexpr float kSpinDamping = 3;

}  // namespace

void AISteering::FixedUpdate() {
    if (!isActive || !Main::instance->Race || !controller->wheelsManager->IsTouchingGround()) return;

    const SplineSample road = spProjector->Result();
    // With an offset of 3 and 20 ahead, a car in the middle of a straight road turns about 8.5
    // degrees to the right.
    const Vec3 aim = road.position + road.right * splineOffsetX + road.forward * inaccuracy;
    const Vec3 direction = Normalized(aim - node().Position());
    DetectObstacle(direction);
    TurnTowards(YawOf(direction), GetRotateMultiplier() * Time::Delta());

    RigidBody& body = *controller->rb;
    // At a step of 0.02 s this takes 6% off the spin, so that knocks die away instead of fighting
    // the steering.
    body.SetAngularVelocity(Lerp(body.AngularVelocity(), Vec3(0), kSpinDamping * Time::Delta()));
}

void AISteering::DetectObstacle(Vec3 direction) {
    const Vec3 eye = node().Position() + node().Up() * 0.5f;
    if (const auto hit = Physics::BoxCast(eye, kProbeHalfSize, direction, node().Rotation(), sight, avoidLayer)) {
        Avoid(*hit);
    }
}

void AISteering::Avoid(const RaycastHit& hit) {
    Node& object = hit.BodyNode();
    if (object.HasTag(Tags::kCar)) {
        const auto* other = object.Get<Steering>();
        // At a speed of 30, a car doing 27 is passed and one doing 28 is not.
        if (other && other->controller->Speed() < controller->Speed() - kPassingMargin) {
            splineOffsetX = other->GetInversePositionX();
        }
    } else if (object.HasTag(Tags::kObstacle)) {
        if (auto* obstacle = object.GetInChildren<Obstacle>()) {
            splineOffsetX = obstacle->GetInversePositionX(CarConstraint::roadWidth());
        }
    } else if (object.HasTag(Tags::kSubObstacle)) {
        if (auto* turbine = object.GetInParent<TurbineObstacle>()) {
            splineOffsetX = turbine->GetInversePositionX(CarConstraint::roadWidth(), hit.node());
        }
    } else if (auto* traffic = object.HasTag(Tags::kTrafficCar) ? object.GetInParent<TrafficCar>() : nullptr) {
        splineOffsetX = traffic->GetInversePositionX();
        if (log) Log::Info("Detected traffic car\nNew x : {}", splineOffsetX);
    }
}

}  // namespace vantorq
