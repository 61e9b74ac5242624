/*
 * Remembers the emission rates that the particle systems have on waking, so that SetActive can
 * swap them for one steady rate over time and put them back however often it is called.
 */
#include "race/drive/WinParticleController.h"

#include "engine/render/effects/ParticleSystem.h"

namespace vantorq {

void WinParticleController::Awake() {
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) {
        streaks_.push_back({system, system->rateOverTime, system->rateOverDistance});
    }
}

void WinParticleController::SetActive(bool active) {
    constexpr float kGaleRate = 20;
    for (const Streaks& streaks : streaks_) {
        streaks.system->rateOverTime = active ? kGaleRate : streaks.rateOverTime;
        streaks.system->rateOverDistance = active ? 0 : streaks.rateOverDistance;
    }
}

}  // namespace vantorq
