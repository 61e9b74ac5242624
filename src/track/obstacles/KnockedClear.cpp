/*
 * Tosses a body aside when a car strikes it. The collision starts Fly, which changes the body's
 * layer for the flight and then either shrinks it away or makes it solid again; knocked_ blocks
 * further tosses until MakeSolid clears it.
 */
#include "track/obstacles/KnockedClear.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"

namespace vantorq {
namespace {

/// Units a second, and radians a second.
constexpr float kSidewaysToss = 7;
constexpr float kUpwardToss = 8;
constexpr float kSpin = 4;

constexpr float kFlightTime = 1.1f;
constexpr float kShrinkTime = 0.25f;

}  // namespace

void KnockedClear::OnEnable() {
    MakeSolid();
    node().Get<RigidBody>()->useGravity = false;
}

void KnockedClear::MakeSolid() {
    knocked_ = false;
    node().SetLayer(Layers::kObstacle);
}

Routine KnockedClear::Fly() {
    knocked_ = true;
    node().SetLayer(Layers::kNoCollCar);
    co_await Seconds(kFlightTime);
    if (!vanishes) co_return MakeSolid();

    Tween::Scale(node(), 0, kShrinkTime).SetEase(Ease::InQuad);
    co_await Seconds(kShrinkTime);
    node().SetActive(false);
}

void KnockedClear::OnCollisionEnter(const Collision& collision) {
    RigidBody& body = *node().Get<RigidBody>();
    // Set before the check, so that a touch by something other than a car also gives the body its
    // weight.
    body.useGravity = true;
    if (knocked_ || !collision.node.HasTag(Tags::kCar)) return;

    StartRoutine(Fly());
    // Away from the car: a body at x 2 struck from x 3 goes towards -x.
    const float side = node().Position().x < collision.node.Position().x ? -1 : 1;
    body.AddForce({side * kSidewaysToss, kUpwardToss, 0}, ForceMode::VelocityChange);
    body.AddTorque({kSpin, side * kSpin / 2, -side * kSpin}, ForceMode::VelocityChange);
    onKnocked();
}

}  // namespace vantorq
