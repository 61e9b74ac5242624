/*
 * Each physics step a ray along the node's own down axis looks for ground, and velForce acts only
 * while that ground is over 0.4 away.
 */
#include "race/contacts/CustomGravity.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace vantorq {

void CustomGravity::FixedUpdate() {
    constexpr float kRestingGap = 0.4f;
    const auto ground = Physics::Raycast(node().Position(), -node().Up(), rayDistance, groundLayers);
    isHit = ground.has_value();
    if (ground && ground->distance > kRestingGap) {
        node().Get<RigidBody>()->AddForce(velForce, ForceMode::VelocityChange);
    }
}

}  // namespace vantorq
