/*
 * Casts a ray down by wheelHalfRad; on a hit it pushes the body up and sets the mesh that far
 * above the ground, otherwise it does nothing.
 */
#include "race/wheels/CustomWheel.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace vantorq {

void CustomWheel::FixedUpdate() {
    const auto ground = Physics::Raycast(node().Position(), -node().Up(), wheelHalfRad);
    if (!ground) return;
    node().GetInParent<RigidBody>()->AddForceAtPosition(node().Up() * springForce, node().Position());
    const Vec3 position = mesh->Position();
    mesh->SetPosition({position.x, ground->point.y + wheelHalfRad, position.z});
}

}  // namespace vantorq
