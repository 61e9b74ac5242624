/*
 * Takes one pre-race booster from locked to owned. RefreshRV locks the button and waits until the
 * booster can be had, OnClick goes through ADManager for the reward, and EquipBooster fits the
 * booster to the car. UpdateButton draws everything from state, so a change of state shows only
 * once it has run.
 */
#include "screens/start/Booster.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/effects/FXManager.h"
#include "frame/store/PreferenceManager.h"
#include "race/boosters/NosBase.h"
#include "race/boosters/RocketBase.h"
#include "race/boosters/SpeedBooster.h"
#include "race/drive/PlayerCar.h"
#include "screens/start/BoosterManager.h"

namespace vantorq {
namespace {

constexpr float kEffectSeconds = 4;
/// A taken booster's button stays this long before it pops away.
constexpr float kTakenSeconds = 0.5f;

}  // namespace

bool Booster::AreFree() {
    return PreferenceManager::GetFirstFailed() && !PreferenceManager::GetBoostersTutorialPlayed();
}

void Booster::Awake() {
    state = PurchaseState::Locked;
    if (!AreFree()) return;
    adIcon->SetActive(false);
    // Only x goes to 0, now that the video icon is hidden; the height is kept.
    freeText->SetAnchoredPosition({0, freeText->AnchoredPosition().y});
}

void Booster::OnClick() {
    // UpdateButton leaves an owned button interactable, so this check is what stops a booster from
    // being taken twice.
    if (state != PurchaseState::Unlocked) return;
    ADManager& ads = *ADManager::instance;
    if (AreFree()) {
        // The free route skips the video and goes straight to the result handler, so the booster
        // is recorded here first.
        ads.currentBooster = this;
        ads.OnSpeedBoosterRewardedAdsResult(true);
    } else {
        ads.OnSpeedBoosterRewardedAdsButtonClicked(*this);
    }
}

// Sets the car's flag and switches on the matching part, then marks the booster Owned. From then
// on RefreshRV returns early and does not offer it again.
void Booster::EquipBooster() {
    PlayerController& car = PlayerCar();
    switch (boosterType) {
        case BoosterType::SpeedBooster:
            FXManager::PlayFX(FX::ShieldHit, car.node().Position(), kEffectSeconds);
            car.haveSpeedBoosterSkill = true;
            car.speedBooster->node().SetActive(true);
            car.speedBooster->SetActive(true);
            break;
        case BoosterType::HeadStart:
            FXManager::PlayFX(FX::ShieldHit, car.node().Position(), kEffectSeconds);
            car.haveNosSkill = true;
            car.nosBase->node().SetActive(true);
            break;
        case BoosterType::RocketStart:
            car.haveRocketSkill = true;
            car.rocketBase->node().SetActive(true);
            break;
    }
    Log::Info("state OWNED");
    state = PurchaseState::Owned;
    UpdateButton();
}

void Booster::UpdateState(PurchaseState newState) {
    Log::Info("updating state to {}", EnumName(newState));
    state = newState;
    UpdateButton();
}

void Booster::UpdateButton() {
    const bool locked = state == PurchaseState::Locked;
    state_isWatched->SetActive(state == PurchaseState::Owned);
    state_isAvailable->SetActive(state == PurchaseState::Unlocked);
    state_isLocked->SetActive(locked);
    glow->SetActive(state == PurchaseState::Unlocked);
    button->interactable = !locked;
    group->alpha = locked ? disabledAlpha : 1;
    // Runs at each call in the Owned state, so a further call would play the pop-down once more.
    if (state == PurchaseState::Owned) StartRoutine(DisableAfter(kTakenSeconds));
}

Routine Booster::DisableAfter(float seconds) {
    co_await Seconds(seconds);
    popAnimaton->Play(kPopDownClip);
}

Routine Booster::RefreshRV() {
    if (state == PurchaseState::Owned) co_return;
    // Locks the button even if it was open before. With a video ready, or during the free
    // introduction, the loop below ends without waiting and Unlocked follows at once.
    UpdateState(PurchaseState::Locked);
    while (!ADManager::IsAdReady() && !BoosterManager::instance->isBoosterOnboarding) co_await NextFrame();
    // An earlier wait may still be running when the booster is taken.
    if (state == PurchaseState::Owned) co_return;
    Log::Info("{} is now unlocked", EnumName(boosterType));
    UpdateState(PurchaseState::Unlocked);
}

}  // namespace vantorq
