/*
 * Turns hits into effects and pushes on rigid bodies. Fling frees an object and then relies on
 * Kick for the impulse and spin, while Smash chooses sound, sparks and push by whether the car is
 * the player's and the shield is up.
 */
#include "race/contacts/Impacts.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "frame/audio/SoundManager.h"
#include "frame/effects/FXManager.h"
#include "race/drive/EngineController.h"
#include "race/powerups/Shield.h"

namespace vantorq {
namespace {

void Spin(RigidBody& body) {
    body.AddTorque(Vec3(Random::Range(120, 360)), ForceMode::Acceleration);
}

}  // namespace

void Impacts::ShowHit(Vec3 point, Vec3 direction, bool shielded) {
    FXManager::PlayFX(shielded ? FX::ShieldHit : FX::HitFX, point, LookRotation(direction), 1);
}

void Impacts::Kick(Node& object, Vec3 impulse) {
    if (RigidBody* body = object.Get<RigidBody>()) {
        body->AddForce(impulse, ForceMode::Impulse);
        Spin(*body);
    }
}

void Impacts::Fling(Node& object, Vec3 impulse) {
    RigidBody* body = object.Get<RigidBody>();
    if (!body) return;
    object.SetParent(nullptr);
    // A kinematic body does not respond to forces, so it is released before Kick. The mass must be
    // set by then too, as an impulse divided by it gives the speed.
    body->SetKinematic(false);
    body->SetLocks(Lock::None);
    body->SetMass(1);
    Kick(object, impulse);
}

void Impacts::Smash(const EngineController& car, Node& prop, Vec3 point, Vec3 direction) {
    RigidBody* body = prop.Get<RigidBody>();
    if (body) body->SetLocks(Lock::None);
    ShowHit(point, direction, false);
    if (!car.IsPlayer()) return;

    SoundManager::Play(SoundFX::CarHit);
    if (Shield::IsUp()) {
        ShowHit(point, direction, true);
        // An impulse depends on the prop's mass: 20000 gives a mass of 1000 a speed of 20. The
        // other branch adds its speed whatever the mass.
        Kick(prop, {direction.x * 20000, Random::Range(1500, 2000), direction.z * 20000});
    } else if (body) {
        body->AddForce({direction.x * 20, Random::Range(5, 10), direction.z * 20}, ForceMode::VelocityChange);
        Spin(*body);
    }
}

}  // namespace vantorq
