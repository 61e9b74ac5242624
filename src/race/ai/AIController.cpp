/*
 * Drives a rival and keeps it in touch with the player. Each physics step of a race sets the speed
 * factors from the race's curves, moves the car and then measures the gap to the player, which
 * decides whether the afterburner burns in later steps. Separately, a routine makes the car
 * see-through and moves it to the ghost layer until it has room to turn solid again.
 */
#include "race/ai/AIController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineProjector.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/Layers.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "race/ai/AIManager.h"
#include "race/drive/PlayerCar.h"
#include "race/wheels/WheelsManager.h"

namespace vantorq {
namespace {

/// A rival of at least the inverse of this strength drives flat out.
constexpr float kSpeedLimitPerStrength = 1.55f;
/// The afterburner lights this much before the gap that it is meant to close.
constexpr float kGhostBand = 5;
constexpr float kSeeThroughSeconds = 2;
constexpr float kSeeThroughAlpha = 0.5f;
constexpr float kClearOfPlayer = 6;

}  // namespace

void AIController::Awake() {
    Init();
    randIndex = Random::Range(0, AIManager::instance->aiCount);
}

void AIController::FixedUpdate() {
    if (isActive) {
        const AIManager& manager = *AIManager::instance;
        const float ghostSpeed = isAfterburnerActive_ ? CalculateGhostSpeed() : 0;
        // With the afterburner out the target is 0, so the boost fades instead of stopping at
        // once.
        nitroSpeed = Lerp(nitroSpeed, ghostSpeed, CalculateGhostAcceleration() * Time::Delta());
        // A strength of 0.5 gives a multiplier of 0.775; from about 0.645 up it stays at 1.
        speedLimitMultiplier = Clamp01(Strength() * kSpeedLimitPerStrength);
        fakeSpeedMultiplier = manager.GetFakeSpeed(Progress(), randIndex);
        MoveOnRoad(node().Forward());
        CheckProgress();
        UIManager::instance->SetProgress(Progress(), aiIndex);
    }
    SpinTires(Speed() * 2);
}

void AIController::SetRaceMode(bool active) {
    EngineController::SetRaceMode(active);
    isActive = active;
    if (const Spline* track = projector->GetSpline()) roadLength_ = track->Length();
}

void AIController::SetSpeed(float base, float mod, float rate) {
    baseSpeed = base;
    modSpeed = mod;
    accelerationRate = rate;
}

void AIController::WheelCollidersSetActive(bool active) {
    for (const auto& wheel : wheelsManager->wheelColliders) wheel->SetEnabled(active);
}

float AIController::Strength() const {
    return AIManager::instance->GetAIStrength(Progress());
}

float AIController::PlayerLead() const {
    // Progress is a share of the road: 0.50 against 0.45 on a road of 2000 is a lead of 100.
    return (PlayerCar().Progress() - Progress()) * roadLength_;
}

float AIController::CalculateGhostSpeed() const {
    if (isLogOn) Log::Info("AIStrenth : {}", Strength());
    return Strength() * ghostSpeedMultiplier * difficulty * baseSpeed;
}

float AIController::CalculateGhostAcceleration() const {
    const float lead = PlayerLead();
    // Rises from 5 to 10 over the first 3 units of lead, so 1.5 gives 7.5.
    return lead > 0 ? Lerp(5, 10, lead / 3) : 1;
}

void AIController::CheckProgress() {
    if (const float lead = PlayerLead(); lead > 0) {
        // The weaker the rival, the longer it lets the player get away.
        const float tolerated = distTriggerForGhost_off * Lerp(1, 5, 1 - Strength());
        // Strength 0.5 and a trigger of 10 tolerate a lead of 30, so above 25 the afterburner
        // lights. Between 25 and 30 the call at the end runs as well, and the delayed switch-off
        // starts anew each step.
        if (lead > tolerated - kGhostBand) SetGhost(true);
        if (lead >= tolerated) return;
    }
    SetGhost(false);
}

void AIController::SetGhost(bool active) {
    if (std::exchange(isGhost_, active) == active) return;
    if (active) {
        // A switch-off still pending would put out the afterburner just lit.
        afterburnerAction_.Stop();
        isAfterburnerActive_ = true;
    } else {
        afterburnerAction_ = After(Random::Range(0.f, difficulty), [this] { isAfterburnerActive_ = false; });
    }
}

void AIController::ToAlphaMode() {
    seeThrough_.Stop();
    seeThrough_ = StartRoutine(StaySeeThrough());
}

Routine AIController::StaySeeThrough() {
    SetGhostModeForReset(true);
    co_await Seconds(kSeeThroughSeconds);
    // Turning solid any closer could leave the rival overlapping the player's car.
    while (Distance(node().Position(), PlayerCar().node().Position()) <= kClearOfPlayer) {
        co_await NextPhysicsStep();
    }
    SetGhostModeForReset(false);
}

void AIController::SetGhostModeForReset(bool active) {
    const Layer layer = active ? Layers::kGhost : Layers::kCar;
    wheelsManager->ChangeLayer(layer);
    carModifier->ActiveBodyScript()->ChangeLayer(layer);

    for (MeshRenderer* renderer : node().GetAllInChildren<MeshRenderer>()) {
        for (Material& material : renderer->materials) {
            // Additive materials are left alone, as the way back would make them opaque.
            if (material.blend == Blend::Additive) continue;
            material.blend = active ? Blend::Alpha : Blend::Opaque;
            material.color.a = active ? kSeeThroughAlpha : 1;
        }
    }
}

}  // namespace vantorq
