#include "track/obstacles/KnockedClear.h"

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

}  // namespace

void KnockedClear::OnEnable() {
    knocked_ = false;
    node().SetLayer(Layers::kObstacle);
    node().Get<RigidBody>()->useGravity = false;
}

void KnockedClear::OnCollisionEnter(const Collision& collision) {
    RigidBody& body = *node().Get<RigidBody>();
    body.useGravity = true;
    if (knocked_ || !collision.node.HasTag(Tags::kCar)) return;

    knocked_ = true;
    node().SetLayer(Layers::kNoCollCar);
    const float side = node().Position().x < collision.node.Position().x ? -1 : 1;
    body.AddForce({side * kSidewaysToss, kUpwardToss, 0}, ForceMode::VelocityChange);
    body.AddTorque({kSpin, side * kSpin / 2, -side * kSpin}, ForceMode::VelocityChange);
    onKnocked();
}

}  // namespace vantorq
