/*
 * Picks a response to each collision from the tag of the node that was struck. OnCollisionEnter
 * packs the contact into a Hit and passes it to one handler, which shows the impact, slows or
 * pushes cars, and throws things if the shield is up. When two cars touch, each works out its own
 * side of it: the one behind goes through RunInto, the one in front through BeRunInto. The shield
 * belongs to the player, so a rival's handlers consult it for contacts with the player's car.
 */
#include "race/contacts/CarCollisions.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/audio/SoundManager.h"
#include "frame/flow/Main.h"
#include "frame/settings/HapticManager.h"
#include "frame/shared/Tags.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "race/camera/CamManager.h"
#include "race/contacts/Impacts.h"
#include "race/drift/DriftController.h"
#include "race/drive/EngineController.h"
#include "race/flow/RaceManager.h"
#include "race/powerups/Shield.h"
#include "track/obstacles/DynamicObstacle.h"
#include "track/obstacles/Ramp.h"
#include "track/obstacles/SUVObstacle.h"

namespace vantorq {
namespace {

constexpr float kSoftBump = 0.25f;
constexpr float kHardBump = 0.5f;
/// Between the centres of two cars that touch nose to tail.
constexpr float kCarLength = 5;
constexpr float kShuntImpulse = 2000;
/// The shield's impulse on a car at a force of 1, and the most of it that goes sideways.
constexpr float kThrowImpulse = 50;
constexpr float kThrowAside = 0.1f;
/// Of the push, after a crash in a drift race.
constexpr float kDriftCrashDivisor = 3;

void Jolt(SoundFX sound, float haptic, float shakeSeconds, float shakeMagnitude) {
    SoundManager::Play(sound);
    HapticManager::Haptic(haptic);
    CamManager::instance->PlayCamShake(shakeSeconds, shakeMagnitude);
}

}  // namespace

void CarCollisions::OnCollisionEnter(const Collision& collision) {
    // Once the end scene has been entered, contacts no longer count.
    if (Main::instance->enteredEndScene) return;
    Node& object = collision.node;
    const Hit hit{object, collision.point, Normalized(collision.point - node().Position())};

    if (object.HasTag(Tags::kObstacle)) {
        HandleObstacleCollision(hit);
    } else if (object.HasTag(Tags::kSubObstacle)) {
        HitSubObstacle(hit);
    } else if (object.HasTag(Tags::kTrafficCar)) {
        HitTraffic(hit);
    } else if (object.HasTag(Tags::kSoftObstacle)) {
        HitSoftObstacle(hit);
    } else if (object.HasTag(Tags::kBreakable)) {
        Impacts::Smash(*car, object, hit.point, hit.direction);
    } else if (auto* other = object.HasTag(Tags::kCar) ? object.Get<EngineController>() : nullptr) {
        // Which car is in front is judged by world z, not by heading. With equal z, this car
        // counts as the one that was run into.
        object.Position().z > node().Position().z ? RunInto(*other, hit) : BeRunInto(*other, hit);
    }
}

void CarCollisions::ShowHit(const Hit& hit) {
    Impacts::ShowHit(hit.point, hit.direction, car->IsPlayer() && Shield::IsUp());
}

void CarCollisions::PunishDrift() {
    if (!RaceManager::instance->isRaceDrift) return;
    DriftController::instance->RemovePoint();
    // An acceleration of 9 drops to 3.
    car->currentAcceleration /= kDriftCrashDivisor;
}

void CarCollisions::HandleObstacleCollision(const Hit& hit) {
    const auto* owner = hit.object.GetInParent<Obstacle>();
    // Soft obstacles and ramps are left out before anything is shown or punished, so driving onto
    // a ramp is not a crash.
    if ((owner && owner->isSoftObstacle) || hit.object.GetInParent<Ramp>()) return;

    if (auto* obstacle = hit.object.Get<Obstacle>()) obstacle->AddForce(*car->rb);
    PunishDrift();
    ShowHit(hit);
    if (!car->IsPlayer()) return;
    Jolt(SoundFX::Brick, kSoftBump, 0.5f, 2);
    if (Shield::IsUp()) ThrowObstacle(hit);
}

void CarCollisions::ThrowObstacle(const Hit& hit) {
    auto* obstacle = hit.object.GetInParent<Obstacle>();
    if (obstacle) Log::Info("{}", obstacle->node().Name());

    // Casting null gives null, so a node without an Obstacle goes on to the static case, where it
    // is logged but not flung.
    if (dynamic_cast<DynamicObstacle*>(obstacle)) {
        Log::Info("Dynamic Coll");
        obstacle->Destroy();
        Impacts::Fling(hit.object, hit.Away(10, 10));
        return;
    }
    Log::Info("Static Coll");
    const Vec3 offset = hit.point - node().Position();
    // Uses the real offset from the car's centre, not the unit direction: a contact 1 to the right
    // and 2 ahead gives {20, 10, 40}.
    if (obstacle) Impacts::Fling(hit.object, {offset.x * 20, 10, offset.z * 20});
}

void CarCollisions::HitSubObstacle(const Hit& hit) {
    if (hit.object.GetInParent<Ramp>()) return;
    Impacts::ShowHit(hit.point, hit.direction, Shield::IsUp());
    if (!car->IsPlayer()) return;
    Jolt(hit.object.GetInParent<SUVObstacle>() ? SoundFX::CarHit : SoundFX::Brick, kSoftBump, 0.5f, 2);
    if (Shield::IsUp()) Impacts::Fling(hit.object, hit.Away(100, 3));
}

void CarCollisions::HitSoftObstacle(const Hit& hit) {
    if (!car->IsPlayer()) return;
    // Without the shield this light buzz is all that comes of it.
    HapticManager::Haptic(kSoftBump);
    if (!Shield::IsUp()) return;
    Log::Info("{}", hit.object.Name());
    ShowHit(hit);
    SoundManager::Play(SoundFX::Brick);
    Impacts::Fling(hit.object, hit.Away(100, 5));
}

void CarCollisions::HitTraffic(const Hit& hit) {
    ShowHit(hit);
    if (!car->IsPlayer()) return;
    Jolt(SoundFX::CarHit, kSoftBump, 0.25f, 1.5f);
    // Mostly upward: a car struck dead ahead gets 1000 forward and 5000 to 8000 up.
    if (Shield::IsUp()) Impacts::Kick(hit.object, hit.Away(1000, Random::Range(5000, 8000)));
    if (RaceManager::instance->isRaceDrift) Log::Info("removing point");
    PunishDrift();
}

void CarCollisions::RunInto(EngineController& other, const Hit& hit) {
    const float distance = Distance(node().Position(), other.node().Position());
    // The player loses nothing up to a distance of 5, a quarter at 6 and half from 7 on. A rival
    // loses a quarter at 2.5 and half from 5 on.
    const float loss = 0.5f * Clamp01(car->IsPlayer() ? (distance - kCarLength) / 2 : distance / kCarLength);
    car->currentAcceleration *= 1 - loss;

    // The shield counts only if one of the two cars is the player's.
    const bool shielded = Shield::IsUp() && (car->IsPlayer() || other.IsPlayer());
    Impacts::ShowHit(hit.point, hit.direction, shielded);
    if (car->IsPlayer()) Jolt(SoundFX::CarHit, kHardBump, loss * 0.5f, loss);
    if (!shielded) return;

    if (car->IsPlayer()) {
        other.StartRoutine(other.carModifier->ActiveBodyScript()->NoCollCar());
        ThrowCar(other, hit, distance, 1000, 0.2f);
    } else {
        // The shielded car in front is the player's, so the rival that ran into it is itself
        // thrown.
        ThrowCar(*car, hit, distance, 1000, 0.1f);
    }
}

void CarCollisions::BeRunInto(EngineController& other, const Hit& hit) {
    const float distance = Distance(node().Position(), other.node().Position());
    const float severity = Clamp01(distance / kCarLength);
    // At a distance of 4 the severity is 0.8 and the impulse 1600.
    const Vec3 shunt = node().Forward() * (severity * kShuntImpulse);

    if (car->IsPlayer()) {
        Jolt(SoundFX::CarHit, kSoftBump, severity * 0.5f, severity * 3);
        Shield::IsUp() ? ThrowCar(other, hit, distance, 1000, 0.2f) : other.rb->AddForce(shunt, ForceMode::Impulse);
    } else if (Shield::IsUp() && other.IsPlayer()) {
        Impacts::ShowHit(hit.point, hit.direction, true);
        ThrowCar(*car, hit, distance, 2000, 0.1f);
    } else {
        car->rb->AddForce(shunt, ForceMode::Impulse);
    }
}

void CarCollisions::ThrowCar(EngineController& victim, const Hit& hit, float distance, float force,
                             float forwardShare) {
    // At a distance of 4 and a force of 1000 this is 0.8 * 50 * 1000 = 40000, of which 12000 to
    // 20000 goes up and at most 4000 sideways.
    const float strength = Clamp01(distance / kCarLength) * kThrowImpulse * force;
    // Measured in world x from this car's centre, whichever car is the victim. The minus sign
    // turns a contact on the right into a push to the left.
    const float side = -Clamp(hit.point.x - node().Position().x, -kThrowAside, kThrowAside);
    Impacts::Kick(victim.node(), Vec3(side, Random::Range(0.3f, 0.5f), forwardShare) * strength);
    victim.SpeedStopper();
}

}  // namespace vantorq
