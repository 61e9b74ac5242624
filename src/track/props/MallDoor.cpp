/*
 * Collects the bodies and colliders below its children on waking, and decides for each car that
 * enters the trigger whether the door bursts. A burst removes the door's own components and
 * unlocks the pieces. A rival far from the player only turns the pieces' colliders into triggers
 * and leaves `trigger_` unset, so the door can still burst for a later car.
 */
#include "track/props/MallDoor.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "frame/flow/Main.h"
#include "frame/shared/Tags.h"

namespace vantorq {
namespace {

/// A rival nearer to the player than this breaks the door.
constexpr float kWitnessDistance = 90;
constexpr int kLeastSpin = 120;
constexpr int kSpinLimit = 360;
constexpr float kKick = 10;

// Takes one component of each kind and passes over a null, so the node need not have them all.
template <class... Kinds>
void DestroyComponents(const Node& node) {
    for (Component* component : {static_cast<Component*>(node.Get<Kinds>())...}) {
        if (component) component->Destroy();
    }
}

}  // namespace

void MallDoor::Awake() {
    for (const Node* piece : node().Children()) {
        for (RigidBody* body : piece->GetAllInChildren<RigidBody>()) doorPieces_.emplace_back(body);
        for (Collider* collider : piece->GetAllInChildren<Collider>()) doorColliders_.emplace_back(collider);
    }
}

void MallDoor::OnTriggerEnter(Collider& other) {
    const Node& car = other.node();
    const bool rival = car.HasTag(Tags::kEnemyCar);
    if (trigger_ || (!rival && !car.HasTag(Tags::kCar))) return;

    // A rival at 89 units from the player breaks the door; at 90 it slips through.
    const bool unseen = rival && Distance(car.Position(), Main::instance->playerObject->Position()) >= kWitnessDistance;
    // Called in both cases, because a burst must make the colliders solid again if a rival slipped
    // through before.
    ColliderController(unseen);
    if (!unseen) CollCar();
}

void MallDoor::CollCar() {
    trigger_ = true;
    DestroyComponents<RigidBody, Collider, MeshRenderer>(node());
    for (RigidBody* piece : doorPieces_) piece->SetLocks(Lock::None);
    if (force) Force();
}

void MallDoor::Force() {
    for (RigidBody* piece : doorPieces_) {
        // One draw from 120 to 359 serves all three axes, so a piece spins about a diagonal, at a
        // rate of its own.
        piece->AddTorque(Vec3(Random::Range(kLeastSpin, kSpinLimit)), ForceMode::VelocityChange);
    }
}

void MallDoor::ColliderController(bool trigger) {
    for (Collider* collider : doorColliders_) collider->SetTrigger(trigger);
}

void MallDoorPiece::OnCollisionEnter(const Collision& collision) {
    if (!collision.node.HasTag(Tags::kCar) && !collision.node.HasTag(Tags::kEnemyCar)) return;
    // The difference is not normalised: a piece 2 units from the car's origin gains a speed of 20,
    // one at 3 units gains 30.
    node().Get<RigidBody>()->AddForce((node().Position() - collision.node.Position()) * kKick,
                                      ForceMode::VelocityChange);
}

}  // namespace vantorq
