/*
 * Adds a step to the stored fill for each car bought, then lets the bar grow to it while the glow
 * comes up and fades.
 */
#include "meta/showroom/GarageLevel.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {
namespace {

constexpr int kLastStarterCar = 3;
constexpr float kStarterGain = 0.3f, kLaterGain = 0.2f;
constexpr float kFullest = 0.98f;
constexpr float kGlowInSeconds = 0.25f, kFillSeconds = 1.5f, kGlowOutSeconds = 0.75f;

}  // namespace

void GarageLevel::Awake() {
    instance = this;
    fill->SetFill(PreferenceManager::GetGarageLevelFillValue());
}

void GarageLevel::EarnGarageEXP(int carId) {
    const float gain = carId <= kLastStarterCar ? kStarterGain : kLaterGain;
    // From 0.9 a later car would reach 1.1, which is cut to 0.98.
    const float target = Clamp(PreferenceManager::GetGarageLevelFillValue() + gain, 0, kFullest);
    // Stored before the animation, so leaving early loses nothing.
    PreferenceManager::SetGarageLevelFillValue(target);

    UiTween::Tint(*glow, kWhite, kGlowInSeconds).SetEase(Ease::Linear);
    UiTween::Fill(*fill, target, kFillSeconds).SetEase(Ease::Linear).OnComplete([this] {
        UiTween::Tint(*glow, kClear, kGlowOutSeconds).SetEase(Ease::Linear);
    });
}

}  // namespace vantorq
