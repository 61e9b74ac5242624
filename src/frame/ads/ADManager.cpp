/*
 * Decides whether a rewarded video can be shown and carries its outcome back to the offer that
 * asked. Request answers at once when no video is ready; otherwise ShowRV refuses during a
 * challenger race, opens the fake-ad panel when ads are bypassed, or turns to the publisher
 * services. Awake copies the offers' tuning and settles the developer mode beforehand. Update runs
 * the cool-down of the bubble offer, which BubbleReset starts again.
 */
#include "frame/ads/ADManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "frame/data/Data.h"
#include "frame/flow/UIManager.h"
#include "frame/services/PublisherServices.h"
#include "frame/shared/TimeManager.h"
#include "frame/store/PreferenceManager.h"
#include "meta/challenger/ChallengerCar.h"

// The gateway itself. What each offer asks for and pays is in AdOffers.cpp.
namespace vantorq {
namespace {

constexpr float kBubbleCooldown = 15;
constexpr float kDefaultBoostMultiplier = 1.2f;
constexpr float kResumeTimeScale = 0.25f;

}  // namespace

void ADManager::Awake() {
    if (!instance) instance = this;
    CopyTuning();
    isDebug = debugButton && debugButton->IsActiveInHierarchy();
    // Reads isDebug, so it has to follow the line that sets it.
    UpdateBypassSettings();
}

void ADManager::CopyTuning() {
    const DebugRV_Parameters& tuning = Data::mainParameters.rvParameters;
    rv_soft_income_x = tuning.rvSoft_incomeXreward;
    rv_soft_min_lvl = tuning.rvSoft_appearLevel;
    rv_customSoft_appearBelowIncome = tuning.rvSoft_appearBelowIncome;
    rv_customSoft_appearDuration = tuning.rvSoft_screenDuration;
    rv_customSoft_appearCooldown = tuning.rvSoft_triggerCooldown;
    rv_soft_delay = tuning.rvSoft_delay;
    rv_soft_ENABLE_BUTTON_OVERLAY = tuning.rvSoft_enableOnButton;
    rv_soft_modButton_cooldown = tuning.rvSoft_modTriggerCooldown;
    rv_lock_min_lvl = tuning.rvFirstUnlock_appearLevel;
    rv_bonusMod_min_lvl = tuning.rvBonusMod_appearLevel;
    rv_bonusMod_modLvl = tuning.rvBonusMod_modBonusLevel;
    rvBubble_appearLevel = tuning.rvBubble_appearLevel;
    rvBubble_minModLevel = tuning.rvBubble_minModLevel;
    rvBubble_appearDuration = tuning.rvBubble_appearDuration;
    rvBubble_spawnChance = tuning.rvBubble_spawnChance;
    rvBubble_activeLimit = tuning.rvBubble_activeLimit;
    rv_raceRewardMultiplier_min_lvl = tuning.rvRewardMP_appearLevel;
    rv_raceRewardMultiplier = tuning.rvRewardMP_rewardMultiplier;
    rv_boost_min_lvl = tuning.rvFever_appearLevel;
    rv_boost_duration = tuning.rvFever_duration;
    const int percent = tuning.rvFever_passiveIncomePercentage;
    // The tuning holds a percentage on top of the normal income: 50 gives 1.5. Zero or less falls
    // back to the default.
    rv_boost_income_multiplier = percent > 0 ? 1 + percent / 100.f : kDefaultBoostMultiplier;
}

void ADManager::Update() {
    // Time spent below the level does not count towards the cool-down.
    if (rvBubble_enabled || PreferenceManager::GetFakeLevel() < rvBubble_appearLevel) return;
    bubbleTimer_ += Time::Delta();
    rvBubble_enabled = bubbleTimer_ >= kBubbleCooldown;
}

void ADManager::BubbleReset() {
    bubbleTimer_ = 0;
    rvBubble_enabled = false;
}

bool ADManager::IsAdReady() {
    return bypassAds || PublisherServices::Current().IsRewardedVideoReady();
}

void ADManager::ShowRV(std::string_view placement, ResultAction onResult) {
    // Checked before the bypass, so that the fake-ad panel is refused during such a race as well.
    if (ChallengerCar::Instance && ChallengerCar::Instance->IsRace) {
        Log::Info("CHALLENGER ACTIVE, AD IS UNAVAILABLE");
        onResult(false);
    } else if (bypassAds) {
        instance->BypassAd(std::move(onResult));
    } else {
        PublisherServices::Current().ShowRewardedVideo(placement, std::move(onResult));
    }
}

void ADManager::Request(std::string_view placement, ResultHandler handler) {
    if (!IsAdReady()) return (this->*handler)(false);
    // The result can come much later, so the gateway is held by a Ref and tested before its
    // handler is called.
    ShowRV(placement, [gateway = Ref<ADManager>(this), handler](bool watched) {
        if (gateway) (*gateway.*handler)(watched);
    });
}

void ADManager::PauseAndRequest(std::string_view placement, ResultHandler handler) {
    // Time stops before the request, since Request may run the handler before it returns. The
    // other way round, the handler would resume first and the game would then stay stopped.
    TimeManager::SetScale(0);
    Request(placement, handler);
}

void ADManager::UpdateBypassSettings() {
    bypassAds = isDebug && PreferenceManager::GetDebugBypassAds();
}

void ADManager::BypassAd(ResultAction onResult) {
    currentResultAction_ = std::move(onResult);
    bypassPanel->SetActive(true);
    TimeManager::SetScale(0);
}

void ADManager::OnClickFakeAd(bool hasWatched) {
    // Needed here too, because BypassAd also stops time for offers that did not pause the game.
    TimeManager::SetScale(1);
    bypassPanel->SetActive(false);
    // The stored action is emptied before it runs, so a second click pays nothing, and an action
    // that opens another fake ad does not lose the new one.
    if (currentResultAction_) std::exchange(currentResultAction_, nullptr)(hasWatched);
}

Routine ADManager::Unpause() {
    UIManager::instance->ShowPostAdPanel();
    TimeManager::SetScale(kResumeTimeScale);
    while (!Input::PointerHeld()) co_await NextFrame();
    TimeManager::SetScale(1);
    UIManager::instance->HidePostAdPanel();
}

}  // namespace vantorq
