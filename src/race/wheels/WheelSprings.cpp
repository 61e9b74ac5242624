/*
 * Holds a vehicle up with one downward ray per tire instead of wheel colliders. Each physics step
 * recounts the grounded tires, pushes the body at their mounts and moves the visible parts onto
 * the ground.
 */
#include "race/wheels/WheelSprings.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace vantorq {

void Tire::SetPosition(Vec3 position) const {
    for (const auto& part : tireComponents) part->SetPosition(position);
}

void WheelSprings::FixedUpdate() {
    RigidBody& body = *node().Get<RigidBody>();
    groundGrip = 0;
    for (Tire& tire : tireTransforms) {
        tire.isTouchingGround = Support(body, tire);
        if (tire.isTouchingGround) groundGrip += 0.25f;
    }
}

bool WheelSprings::Support(RigidBody& body, const Tire& tire) const {
    const Node& mount = *tire.tireCollider;
    const auto ground = Physics::Raycast(mount.Position(), -mount.Up(), springRestDist);
    if (!ground) return false;

    Vec3 position = tire.Position();
    const Vec3 velocity = body.VelocityAt(position);
    // The ray is only springRestDist long, so the spring part never pulls: at 0.5 of 0.8 it gives
    // 0.3 * 30000 = 9000, and damping subtracts 3000 per unit of upward speed.
    const float spring =
        (springRestDist - ground->distance) * springStrength - dot(mount.Up(), velocity) * springDamper;
    const float grip = Ratio(-tireGripFactor * dot(mount.Right(), velocity), Time::Delta());
    body.AddForceAtPosition(mount.Up() * spring + mount.Right() * (tireMass * grip), mount.Position());

    // Only the height is eased, so the parts keep their sideways and forward place.
    position.y = Lerp(position.y, ground->point.y + tireRadius * 0.5f, Time::Delta() * tireCorrectionSpeed);
    tire.SetPosition(position);
    return true;
}

}  // namespace vantorq
