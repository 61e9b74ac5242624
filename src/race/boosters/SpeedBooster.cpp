/*
 * Raises the player's base speed by a factor taken from the race's easiness, and makes the booster
 * spring into view.
 */
#include "race/boosters/SpeedBooster.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "frame/shared/CurveManager.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceDifficultyManager.h"

namespace vantorq {

void SpeedBooster::Awake() {
    if (!instance) instance = this;
}

float SpeedBooster::CalculateMultiplier() {
    const Curve& curve = CurveManager::GetCurve(CurveType::Exponential);
    // A curve value of 0.5 gives 1.1.
    return Lerp(1, 1.2f, curve.Evaluate(RaceDifficultyManager::instance->easinessRate));
}

void SpeedBooster::SetActive(bool active) {
    if (!active) {
        node().SetActive(false);
        return;
    }
    PlayerController& car = PlayerCar();
    // Multiplied in place: a second call would compound, and switching off does not take it back.
    car.baseSpeed *= CalculateMultiplier();
    Log::Info("Player BaseSpeed : {}", car.baseSpeed);
    node().SetScale(0);
    Tween::Scale(node(), 1, 1.25f).SetEase(Ease::OutElastic);
}

}  // namespace vantorq
