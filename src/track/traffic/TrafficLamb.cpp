/*
 * Frees a post and knocks it away from the point of contact at its first hit by a car; the flag is
 * set first, so later hits add no force.
 */
#include "track/traffic/TrafficLamb.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/shared/Tags.h"

namespace vantorq {

void TrafficLamb::OnCollisionEnter(const Collision& collision) {
    constexpr float kKick = 10;
    if (isColl_ || !collision.node.HasTag(Tags::kCar)) return;
    isColl_ = true;
    RigidBody& body = *node().Get<RigidBody>();
    body.SetLocks(Lock::None);
    body.AddForce((node().Position() - collision.point) * kKick, ForceMode::VelocityChange);
}

}  // namespace vantorq
