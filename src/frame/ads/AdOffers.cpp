/*
 * Pairs the click on an offer with the handler that pays its reward. A click goes through Request,
 * or through PauseAndRequest where the game has to stand still; in the second case the handler
 * calls Resume before anything else, which gives time back even without a watched video. What the
 * reward applies to, such as a button, a slot or a booster, is kept in a member between click and
 * result. It must be set before the request, which can answer at once.
 */
#include "engine/core/Log.h"
#include "frame/ads/ADManager.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/Helper.h"
#include "frame/shared/TimeManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/fever/FeverRV.h"
#include "merge/hud/ModButtonsManager.h"
#include "merge/hud/ModPurchaseButton.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "meta/offers/SoftCurrencyRV_Custom.h"
#include "meta/showroom/CarLevelManager.h"
#include "meta/showroom/CarLevelSelectionUI.h"
#include "meta/skills/SkillManager.h"
#include "meta/wheel/SpinManager.h"
#include "screens/popups/IGMManager.h"
#include "screens/result/CompletePanel.h"
#include "screens/skills/NosButton.h"
#include "screens/skills/NosCanvas.h"
#include "screens/start/Booster.h"
#include "screens/start/BoosterManager.h"

// The ad gateway's offers: for each its request, then its reward.
namespace vantorq {
namespace {

/// The offer on a buy button pays this many times less than the low-money offer.
constexpr float kModButtonRewardDivisor = 3.33f;
constexpr int kDefaultBonusLevel = 5;

/// Gives time back, whatever the outcome, and passes the outcome on.
bool Resume(bool watched) {
    TimeManager::SetScale(1);
    return watched;
}

int Incomes(int count) {
    // The saturating helper takes the place of a plain product, which could overflow int when the
    // income is high.
    return Helper::SaturatingMultiply(MoneyManager::instance->income, count);
}

}  // namespace

void ADManager::OnRepairCarButtonClicked() {
    // Without a video the click does nothing, and time is not stopped and started again for it.
    if (IsAdReady()) PauseAndRequest("repair_car", &ADManager::OnRepairButtonAdsResult);
}

void ADManager::OnRepairButtonAdsResult(bool watched) {
    if (Resume(watched)) PreferenceManager::ResetPlayerCarBlendValue();
}

void ADManager::OnChallengerCarQuestionButtonClicked() {
    PauseAndRequest("challenger_car", &ADManager::OnChallengerCarAdsResult);
}

void ADManager::OnChallengerCarAdsResult(bool watched) {
    if (Resume(watched)) ChallengerCarManager::Instance->car->Trigger();
}

void ADManager::CloseModButtonOffer() {
    // Does nothing while no buy button is remembered, as when the reward came from an offer
    // elsewhere.
    if (currentModPurchaseButton_) currentModPurchaseButton_->AdTrigger(ModPurchaseButton::Overlay::None);
}

void ADManager::OnUnlockBodyOnClicked(ModPurchaseButton& button) {
    // Returning here leaves the button of an earlier click in place. This offer does not pause the
    // game, so its result handler needs no Resume.
    if (!IsAdReady()) return;
    currentModPurchaseButton_ = button;
    Request("unlock_mod", &ADManager::OnUnlockBodyAdResult);
}

void ADManager::OnUnlockBodyAdResult(bool watched) {
    if (!watched) return;
    CloseModButtonOffer();
    // Stored under the button's type, and only after a watched video; otherwise the offer stays
    // open.
    PreferenceManager::SetModFirstAdActive(false, currentModPurchaseButton_->type);
}

void ADManager::OnBonusModButtonClicked(ModPurchaseButton& button) {
    if (!IsAdReady()) return;
    currentModPurchaseButton_ = button;
    Request("bonus_mod", &ADManager::OnBonusButtonAdsResult);
}

void ADManager::OnBonusButtonAdsResult(bool watched) {
    if (!watched) return;
    // A level of 0 is replaced by the default, which stays in the member for later videos.
    if (rv_bonusMod_modLvl == 0) rv_bonusMod_modLvl = kDefaultBonusLevel;
    const MergeType type = currentModPurchaseButton_->type;
    // Without its part the offer stays for another try.
    if (!MergeController::instance->OnItemPurchase(type, true, rv_bonusMod_modLvl)) return;
    // Both flags, the one for this type and the overall one, go down only after the purchase has
    // succeeded.
    PreferenceManager::SetBonusModActive(type, false);
    PreferenceManager::SetMainBonusModActive(false);
    CloseModButtonOffer();
}

void ADManager::OnSpeedBoosterRewardedAdsButtonClicked(Booster& booster) {
    currentBooster = booster;
    const std::string_view placement =
        booster.boosterType == BoosterType::SpeedBooster ? "speed_booster" : "speed_headstart";
    if (IsAdReady()) Log::Info("ID FOR RV : {}", placement);
    // Not held back when no video is ready: Request then calls the result handler with false,
    // which still refreshes the booster offers.
    Request(placement, &ADManager::OnSpeedBoosterRewardedAdsResult);
}

void ADManager::OnSpeedBoosterRewardedAdsResult(bool watched) {
    if (watched) currentBooster ? currentBooster->EquipBooster() : Log::Info("currentBooster is probably not assigned");
    BoosterManager::instance->RefreshBoosterRVs();
}

int ADManager::ModButtonMoneyReward() const {
    // With rv_soft_income_x at 150, 150 / 3.33 is about 45.05, rounded to 45 incomes. At an income
    // of 20 that pays 900.
    return Incomes(RoundToInt(rv_soft_income_x / kModButtonRewardDivisor));
}

void ADManager::OnIncomeBonusButtonClicked(ModPurchaseButton& button) {
    currentModPurchaseButton_ = button;
    PauseAndRequest("soft_currency_modButton", &ADManager::OnIncomeBonusButtonAdsResult);
}

void ADManager::OnIncomeBonusButtonAdsResult(bool watched) {
    if (!Resume(watched)) return;
    // The amount is worked out at payout, from the income of that moment, and not kept from the
    // click.
    IGMManager::instance->InGameReward(RewardType::Currency_Money, ModButtonMoneyReward());
    CloseModButtonOffer();
    ModButtonsManager::instance->ExtendSoftRVTimers();
}

void ADManager::OnCustomCurrencyRVClicked() {
    PauseAndRequest("soft_currency_customButton", &ADManager::OnCustomCurrencyRVResult);
}

void ADManager::OnCustomCurrencyRVResult(bool watched) {
    if (Resume(watched)) {
        IGMManager::instance->InGameReward(RewardType::Currency_Money, Incomes(rv_soft_income_x));
        CloseModButtonOffer();
    }
    // Runs for either outcome, so an unwatched video ends this offer too.
    SoftCurrencyRV_Custom::instance->SetActiveIncomeRV(false);
}

void ADManager::OnFeverRVClicked() {
    PauseAndRequest("fever_boost", &ADManager::OnFeverRVResult);
}

void ADManager::OnFeverRVResult(bool watched) {
    if (Resume(watched)) FeverRV::instance->ActivateFeverBoost();
}

void ADManager::OnLevelCompleteRewardButtonClicked() {
    PauseAndRequest("reward_double", &ADManager::OnLevelCompleteRewardedAdsResult);
}

void ADManager::OnLevelCompleteRewardedAdsResult(bool watched) {
    if (!Resume(watched)) return;
    // Pays only the part of the multiplier above 1: with 1.5 and a reward of 1000 that is 500, and
    // a multiplier of exactly 1 pays nothing.
    MoneyManager::instance->FinalizeEarn(
        RoundToInt((rv_raceRewardMultiplier - 1) * CompletePanel::Instance->rewardMoney));
    UIManager::instance->LeaderboardActive();
}

void ADManager::OnNosRewardedAdsButtonClicked() {
    PauseAndRequest("in_game_nos", &ADManager::OnNosRewardedAdsResult);
}

void ADManager::OnNosRewardedAdsResult(bool watched) {
    if (!Resume(watched)) return;
    // The count rises first, so that the button updates with the new skill already in stock.
    PreferenceManager::IncreaseSkillCount(1);
    NosButton::instance->UpdateState();
    NosCanvas::instance->PanelSetActive(true);
}

void ADManager::OnFreeCarAdClicked() {
    PauseAndRequest("free_car", &ADManager::OnFreeCarAdResult);
}

void ADManager::OnFreeCarAdResult(bool watched) {
    if (Resume(watched)) CarLevelManager::instance->PurchaseFreeCar();
}

void ADManager::OnHardCurrencyAdClicked() {
    PauseAndRequest("hard_currency_car_screen", &ADManager::OnHardCurrencyAdResult);
}

void ADManager::OnHardCurrencyAdResult(bool watched) {
    if (!Resume(watched)) return;
    // Takes the requested amount and sets it back to 0, so that one request is not paid twice. At
    // 0 the car selection's amount counts instead, raised to at least 1.
    const int asked = std::exchange(targetDiamondAmount, 0);
    DiamondManager::instance->FinalizeEarn(asked != 0 ? asked
                                                      : std::max(CarLevelSelectionUI::instance->hardRV_amount, 1));
}

void ADManager::OnBubbleModAdClicked(MergeBoardSlot& slot) {
    currentMergeBoardSlot_ = slot;
    PauseAndRequest("lock_mod", &ADManager::OnBubbleModAdResult);
}

void ADManager::OnBubbleModAdResult(bool watched) {
    if (Resume(watched)) {
        currentMergeBoardSlot_->SetModLockActive(false);
    } else {
        // Without a watched video the slot is emptied, whereas an offer on a buy button stays for
        // another try.
        currentMergeBoardSlot_->ClearSlot();
    }
    // Both outcomes start the bubble cool-down from zero, so the next bubble has to wait it out in
    // full.
    BubbleReset();
}

void ADManager::SpinButtonClicked() {
    PauseAndRequest(spinRewardID, &ADManager::SpinButtonAdResult);
}

void ADManager::SpinButtonAdResult(bool watched) {
    // Resume is evaluated first, so time already runs when the wheel starts to spin.
    if (Resume(watched)) SpinManager::instance->Spin();
}

void ADManager::OnSPAdClicked() {
    PauseAndRequest("skill_point", &ADManager::OnSPAdResult);
}

void ADManager::OnSPAdResult(bool watched) {
    if (!Resume(watched)) return;
    IGMManager::instance->InGameReward(RewardType::Currency_SkillPoint, 1);
    SkillManager::instance->UpdateUI();
}

}  // namespace vantorq
