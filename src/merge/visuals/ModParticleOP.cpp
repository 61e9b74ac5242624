/*
 * Collects the particle systems below a part once, in Awake, and remembers for each the rate it is
 * to have in a race. EmissionChange then swaps between idle and race rates, while FixedUpdate
 * bends the effects with the motion of the player's car during a race.
 */
#include "merge/visuals/ModParticleOP.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "frame/flow/Main.h"
#include "race/drive/PlayerController.h"

namespace vantorq {
namespace {

constexpr int kMostParticles = 50;
constexpr float kIdleRate = 10;
/// For an effect that was given no rate at all.
constexpr float kFallbackRaceRate = 50;
constexpr float kCollisionRadiusScale = 0.025f;
constexpr float kMostOrbit = 10;
constexpr float kLeanPerSpeed = -0.2f;

// A rate by distance wins over one by time: 0 and 30 give 30, while 20 and 30 give 20.
float RaceRateOf(const ParticleSystem& system) {
    if (system.rateOverDistance != 0) return system.rateOverDistance;
    return system.rateOverTime != 0 ? system.rateOverTime : kFallbackRaceRate;
}

}  // namespace

void ModParticleOP::Awake() {
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) {
        // The race rate must be read before EmissionChange, which overwrites rateOverTime.
        emitters_.push_back({system, RaceRateOf(*system)});
        system->maxParticles = kMostParticles;
    }
    EmissionChange(true);
}

void ModParticleOP::EmissionChange(bool idle) {
    for (const auto& [system, raceRate] : emitters_) {
        system->rateOverTime = idle ? kIdleRate : 0;
        if (!idle) system->rateOverDistance = raceRate;
    }
}

void ModParticleOP::OnEnable() {
    const auto* player = node().GetInParent<PlayerController>();
    if (player) playerRigid_ = player->rb;
    // The &= can only switch collision off, so a system that came without it stays without.
    for (const Emitter& emitter : emitters_) {
        // Only the player's own smoke is worth rolling along the road.
        emitter.system->collides &= player && type == MergeType::Exhaust;
        emitter.system->collisionRadiusScale = kCollisionRadiusScale;
    }
}

void ModParticleOP::FixedUpdate() {
    if (!velocityoverlifeEffectActive || !playerRigid_ || !Main::instance || !Main::instance->Race) return;
    // Turns the world velocity into the car's own axes, so that x is sideways and z is forward
    // whichever way it faces.
    const Vec3 velocity = Inverse(playerRigid_->node().Rotation()) * playerRigid_->Velocity();
    for (const Emitter& emitter : emitters_) {
        if (emitter.system->worldSpace) continue;
        // Sliding sideways at 15 gives an orbit of -10, the limit; driving forward at 20 gives a y
        // velocity of -4.
        emitter.system->orbitalSpeed = Clamp(-velocity.x, -kMostOrbit, kMostOrbit);
        emitter.system->velocity.y = velocity.z * kLeanPerSpeed;
    }
}

}  // namespace vantorq
