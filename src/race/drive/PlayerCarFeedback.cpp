#include "race/drive/PlayerCarFeedback.h"

#include "engine/render/effects/ParticleSystem.h"
#include "frame/audio/SoundManager.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "race/camera/CamManager.h"
#include "race/drive/PlayerController.h"
#include "race/wheels/WheelsManager.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {

void PlayerCarFeedback::FixedUpdate() {
    // A flight has a view and a sound of its own.
    if (car->isFlying) return;
    UpdateDust();
    if (car->allowFovUpdate) UpdateFieldOfView();
    UpdateEngineSound();
}

// Dust is for pulling away: none at a crawl, and none at speed.
void PlayerCarFeedback::UpdateDust() {
    constexpr float kRateAtRest = 8, kHighestRate = 6, kDustFreeSpeed = 20;
    const float rate = kRateAtRest * Clamp01(1 - car->Speed() / kDustFreeSpeed);
    const bool dusty = rate <= kHighestRate && car->wheelsManager->GetGroundForce() >= 0.75f;
    for (const auto& dust : dustFX) dust->rateOverDistance = dusty ? rate : 0;
}

void PlayerCarFeedback::UpdateFieldOfView() {
    const float speed =
        car->IdleRotActive ? car->IdleSpeed() * ChunkGenerator::instance->modEquipMultiplier : car->Speed();
    CamManager::instance->SetFOV(speed, car->feverFovMultiplier * 1.25f);
}

void PlayerCarFeedback::UpdateEngineSound() {
    const auto rev = [](float speed, float topSpeed, float limiter) {
        SoundManager::instance->SetCarRPM(Clamp(speed, 0, topSpeed) * 0.8f, topSpeed, limiter);
    };
    if (!car->IdleRotActive) {
        rev(car->Speed(), Ratio(car->MaxSpeed() - car->nitroSpeed, car->drag_ground), 0.95f);
    } else if (const CarBody* body = car->carModifier->ActiveBodyScript()) {
        // At idle the parts raise the pitch, and a better car has more room for them.
        constexpr float kIdleShare = 0.125f;
        const float room = 10 + 90 * Clamp01(body->index / 50.f);
        const float revs = (car->baseSpeed + car->nitroSpeed) * kIdleShare + car->carModifier->TotalScore();
        rev(revs * Clamp01(car->IdleSpeed()), car->baseSpeed * kIdleShare + room, 0.6f);
    }
}

}  // namespace vantorq
