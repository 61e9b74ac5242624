#include "engine/physics/detail/Suspension.h"

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Shape.h"

namespace vantorq::physics {
namespace {

constexpr int kSolverPasses = 4;
/// The ray starts this far above the hub, so that a hard landing does not carry it under the road.
constexpr float kHeadroom = 0.6f;
/// The cosine of the steepest surface, against the car's up, that a wheel can stand on.
constexpr float kSteepestGround = 0.5f;
/// Beyond its travel a spring is this many times as stiff and as damped.
constexpr float kBumpStop = 6;

}  // namespace

void Suspension::FindWheels(const RigidBody& body) {
    wheels_.clear();
    for (WheelCollider* wheel : body.node().GetAllInChildren<WheelCollider>()) {
        if (wheel->IsActiveAndEnabled() && wheel->node().GetInParent<RigidBody>() == &body) wheels_.emplace_back(wheel);
    }
}

void Suspension::FeelGround(const Body& body) {
    const PhysicsWorld& world = PhysicsWorld::Current();
    for (WheelCollider* wheel : wheels_) {
        const Node& hub = wheel->node();
        const Vec3 up = body.GetNode().Up();
        const float rest = kHeadroom + wheel->radius * std::abs(hub.WorldScale().y);
        const auto hit =
            world.Raycast(hub.Position() + up * kHeadroom, -up, rest + wheel->travel, [&](const Shape& ground) {
                return !ground.IsTrigger() && ground.GetBody() != &body &&
                       world.LayersMeet(hub.GetLayer(), ground.GetLayer());
            });
        wheel->grounded_ = hit && dot(hit->normal, up) > kSteepestGround;
        wheel->compression_ = wheel->grounded_ ? rest - hit->distance : -wheel->travel;
        if (hit) wheel->groundNormal_ = hit->normal;
    }
}

void Suspension::Carry(const RigidBody& body, Motion& motion, float step) {
    // The wheels act about their own middle, not about the centre of mass: the car then stands level wherever its
    // weight lies, and cornering cannot tip it over.
    Vec3 middle;
    for (const WheelCollider* wheel : wheels_) middle += wheel->node().Position() - body.node().Position();
    middle = body.node().Position() + middle * Ratio(1, wheels_.size());

    springs_.clear();
    for (const WheelCollider* wheel : wheels_) {
        if (wheel->grounded_) AddSprings(*wheel, body, wheel->node().Position() - middle, step);
    }
    for (int pass = 0; pass < kSolverPasses; ++pass) {
        for (Spring& spring : springs_) spring.Solve(motion);
    }
}

void Suspension::AddSprings(const WheelCollider& wheel, const RigidBody& body, Vec3 arm, float step) {
    const float load = body.Mass() / wheels_.size();
    const float stiffness = load * wheel.springRate * wheel.springRate;
    const float excess = std::max(0.f, wheel.compression_ - wheel.travel);
    const float damper = 2 * load * wheel.dampingRatio * wheel.springRate * (excess > 0 ? kBumpStop : 1);
    // Preloaded with exactly what gravity adds in a step, so that at rest it is not compressed at all.
    const float weight = body.useGravity ? load * Length(Physics::kGravity) / (1 + body.drag * step) : 0;

    const Vec3 normal = wheel.groundNormal_;
    springs_.push_back({.direction = normal,
                        .arm = arm,
                        .push = (weight + stiffness * (wheel.compression_ + excess * kBumpStop)) * step,
                        .damping = (stiffness * step + damper) * step,
                        .pushesOnly = true});

    springs_.push_back({.direction = Normalized(cross(normal, body.node().Forward())),
                        .arm = arm,
                        .damping = load * wheel.sideGrip * wheel.sidewaysStiffness * step});
}

void Suspension::Spring::Solve(Motion& motion) {
    const Vec3 lever = cross(arm, direction);
    const Vec3 slide = motion.inverseMass * direction;
    const Vec3 turn = motion.inverseInertia * lever;
    const float speed = dot(motion.velocity, direction) + dot(motion.spin, lever);
    const float yield = dot(slide, direction) + dot(turn, lever);

    float change = (push - damping * speed - impulse) / (1 + damping * yield);
    if (pushesOnly) change = std::max(change, -impulse);
    impulse += change;
    motion.velocity += slide * change;
    motion.spin += turn * change;
}

}  // namespace vantorq::physics
