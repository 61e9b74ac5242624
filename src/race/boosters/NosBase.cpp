#include "race/boosters/NosBase.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/shared/Layers.h"
#include "merge/fever/FeverMode.h"
#include "race/flow/RaceManager.h"

namespace vantorq {
namespace {

/// Radians a second.
constexpr Vec3 kTumble{-9, 2, 4};

}  // namespace

Routine NosBase::RideUntilSpent() {
    while (!RaceManager::instance->hasRaceStarted || !FeverMode::instance->isInFever) co_await NextFrame();
    while (FeverMode::instance->isInFever) co_await NextFrame();
    Ended();
}

// The bottles get a body and a collider only now: until then they are just part of the car's looks.
void NosBase::Ended() {
    if (node().Get<RigidBody>()) return;
    const Vec3 carried = node().GetInParent<RigidBody>()->Velocity();
    node().SetParent(nullptr);
    node().SetLayer(Layers::kNoCollCar);
    RigidBody& body = node().Add<RigidBody>();
    body.SetVelocity(carried);
    body.SetAngularVelocity(kTumble);
    node().Add<BoxCollider>(size, kUp * (size.y / 2));
    body.AddForce(Vec3{Random::Range(-10, 10), Random::Range(5, 10), Random::Range(-10, 10)},
                  ForceMode::VelocityChange);
}

}  // namespace vantorq
