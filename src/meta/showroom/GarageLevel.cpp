#include "meta/showroom/GarageLevel.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {
namespace {

constexpr int kLastStarterCar = 3;
constexpr float kStarterGain = 0.3f, kLaterGain = 0.2f;
constexpr float kFullest = 0.98f;

}  // namespace

void GarageLevel::Awake() {
    instance = this;
    fill->SetFill(PreferenceManager::GetGarageLevelFillValue());
}

void GarageLevel::EarnGarageEXP(int carId) {
    const float gain = carId <= kLastStarterCar ? kStarterGain : kLaterGain;
    const float target = Clamp(PreferenceManager::GetGarageLevelFillValue() + gain, 0, kFullest);
    PreferenceManager::SetGarageLevelFillValue(target);

    UiTween::Tint(*glow, kWhite, 0.25f).SetEase(Ease::Linear);
    UiTween::Fill(*fill, target, 1.5f).SetEase(Ease::Linear).OnComplete([this] {
        UiTween::Tint(*glow, kClear, 0.75f).SetEase(Ease::Linear);
    });
}

}  // namespace vantorq
