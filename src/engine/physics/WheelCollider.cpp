/*
 * Marks the rigid body above as changed when a wheel comes or goes, so that its next rebuild finds
 * the wheels anew.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/RigidBody.h"

namespace vantorq {

void WheelCollider::OnEnable() {
    TellBody();
}

void WheelCollider::OnDisable() {
    grounded_ = false;
    TellBody();
}

void WheelCollider::TellBody() {
    if (RigidBody* body = node().GetInParent<RigidBody>()) body->Reconfigure();
}

}  // namespace vantorq
