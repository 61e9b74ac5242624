#include "race/boosters/NosBase.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace vantorq {

// The bottles get a body and a collider only now: until then they are just part of the car's looks.
void NosBase::Ended() {
    if (node().Get<RigidBody>()) return;
    node().SetParent(nullptr);
    RigidBody& body = node().Add<RigidBody>();
    node().Add<BoxCollider>(size, kUp * (size.y / 2));
    body.AddForce(Vec3{Random::Range(-10, 10), Random::Range(5, 10), Random::Range(-10, 10)}, ForceMode::VelocityChange);
}

}  // namespace vantorq
