/*
 * Runs a purchase button from two sides: whether its part is locked, affordable or maxed, and
 * which video offer lies on it. Start rebuilds the offer from flags in the preferences. After
 * that, offers change through AdTrigger, which sets overlay_ and then refreshes the texts and the
 * button; SetButton in turn ends in MaxCheck. Update times the money offer, driven by
 * incomeTimerActive_, which SetButton sets. PressOP buys the part, while PressAD acts on whichever
 * offer is up.
 */
#include "merge/hud/ModPurchaseButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/ads/AdStatus.h"
#include "frame/data/Data.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/Main.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/PartKinds.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/hud/ModButtonsManager.h"
#include "meta/offers/SoftCurrencyRV_Custom.h"
#include "race/flow/RaceDifficultyManager.h"
#include "screens/hints/ObjectiveManager.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

/// The highlight of a new kind of part stays until the car is this ready for its race.
constexpr float kReadyRate = 0.99f;
constexpr float kBonusRefusalSeconds = 2;

void ShowBadge(AdStatus& badge, bool shown) {
    badge.node().SetActive(shown);
    badge.SetStatus(ADManager::IsAdReady());
}

}  // namespace

void ModPurchaseButton::Awake() {
    // SetButton paints the price red when it is too dear, so the original colour is kept to
    // restore it.
    costTextColor_ = costText->color;
}

void ModPurchaseButton::Start() {
    UnlockCheck();
    MaxCheck();
    const bool awaitsVideo = PreferenceManager::GetModFirstAdActive(type) || PreferenceManager::GetModAdLocked(type);
    // Below the minimum level the flags stay as they are, and a later Start can still make the
    // offer.
    if (awaitsVideo && LevelManager::instance->currentLevel >= ADManager::instance->rv_lock_min_lvl) {
        // A player who can be shown no video gets the new kind without one.
        const bool hasVideo = ADManager::IsAdReady();
        // Together with AdTrigger(None), which clears the ad lock, this removes both flags that
        // awaitsVideo reads, so the next Start does not ask for a video again.
        if (!hasVideo) PreferenceManager::SetModFirstAdActive(false, type);
        AdTrigger(hasVideo ? Overlay::Unlock : Overlay::None);
    }
    if (PreferenceManager::GetBonusModActive(type)) AdTrigger(Overlay::BonusMod);
    SetUI();
    SetButton();
    // Both start equal, so Update lets the money offer's delay begin after its first frame; the
    // full cool-down applies only once ExtendSoftRVTimer has set the timer to 0.
    softCooldown_ = softCooldownTimer_ = static_cast<float>(ADManager::instance->rv_soft_modButton_cooldown);
    started_ = true;
}

// Money comes in while the bar is hidden, too.
void ModPurchaseButton::OnEnable() {
    // Before Start has finished there is nothing to catch up on, as Start calls SetButton itself.
    if (started_) SetButton();
}

void ModPurchaseButton::PressOP() {
    if (!ModButtonsManager::instance->allowInput || Main::instance->ChallengerMod) return;
    MergeController::instance->UsedMergeType = type;
    MergeController::instance->OnItemPurchase(type, false, 0);
    // Reads the price and level again, as the purchase may have changed them.
    SetUI();
}

void ModPurchaseButton::PressAD() {
    ADManager& ads = *ADManager::instance;
    switch (overlay_) {
        case Overlay::None: break;
        case Overlay::Unlock: ads.OnUnlockBodyOnClicked(*this); break;
        case Overlay::Income: ads.OnIncomeBonusButtonClicked(*this); break;
        case Overlay::BonusMod:
            // The part is checked first, then the room on the board, and only then is the video
            // asked for. A full board gives a hint but keeps the offer, so the player can clear a
            // slot and press again.
            if (!CanMakeBonusPart()) {
                WithdrawBonusOffer();
            } else if (MergeBoard::instance->GetAvailableSlot()) {
                ads.OnBonusModButtonClicked(*this);
            } else {
                ObjectiveManager::instance->PrintNotEnoughSlot(UIZone::Bottom);
            }
            break;
    }
}

void ModPurchaseButton::UnlockCheck() {
    isUnlocked = IsPartUnlocked(type);
    SetUnlock(isUnlocked);
}

void ModPurchaseButton::SetUnlock(bool unlocked) {
    // Only unlocking is stored. Passing false changes the look alone, which lets MaxCheck lock a
    // maxed part without taking the unlock from the player.
    if (unlocked) PreferenceManager::SetModUnlock(type);
    lockIcon->SetActive(!unlocked);
    labelText->node().SetActive(unlocked);
    costText->node().SetActive(unlocked);
    // While the money offer is up, the icon and the button's state are left as they are.
    if (!IsUp(Overlay::Income)) {
        icon->color = unlocked ? kWhite : kBlack;
        button->interactable = unlocked;
    }
    if (!unlocked) unlockInfoText->SetText(fmt::format("LVL\n{}", Data::GetModUnlockLevel(Helper::ToRewardType(type))));
}

void ModPurchaseButton::MaxCheck() {
    // Must be read before SetMaxLevel overwrites it. SetButton below calls MaxCheck again, and
    // that call ends at once because the panel is hidden by then and wasMaxed is false.
    const bool wasMaxed = maxLevelPanel->IsActive();
    const bool maxed = PreferenceManager::GetCarModLevel(type) == MergeBoard::instance->maxAllowedMergeLevel;
    SetMaxLevel(maxed);
    if (maxed) {
        SetUnlock(false);
    } else if (wasMaxed) {
        UnlockCheck();
        SetButton();
    }
}

void ModPurchaseButton::SetUI() {
    // The stored cost is also what ModButtonsManager compares when it looks for the dearest
    // button.
    cost = PreferenceManager::GetInflation(type);
    costText->SetText("$" + Helper::KFormat(cost));
    levelText->SetText(std::to_string(PreferenceManager::GetPlayerModLevel(type)));
    if (IsUp(Overlay::BonusMod)) modBonusLevelText->SetText(std::to_string(MergeController::BonusPartLevel(type)));
}

void ModPurchaseButton::SetButton() {
    // An unlock offer keeps the button as it is, whatever the player's money.
    if (IsUp(Overlay::Unlock)) return;
    if (PreferenceManager::GetModUnlock(type)) {
        const bool affordable =
            MoneyManager::instance->money > static_cast<float>(PreferenceManager::GetInflation(type));
        button->interactable = affordable;
        costText->color = affordable ? costTextColor_ : kRed;

        const ADManager& ads = *ADManager::instance;
        if (ads.rv_soft_ENABLE_BUTTON_OVERLAY && PreferenceManager::GetFakeLevel() >= ads.rv_soft_min_lvl) {
            // Only marks the part as too dear; Update does the timing, and takes the offer back
            // once this is false.
            incomeTimerActive_ = !affordable;
            if (IsUp(Overlay::Income)) incomeText->SetText("$" + Helper::KFormat(ads.ModButtonMoneyReward()));
        }
    } else {
        button->interactable = false;
    }
    // Comes last because the lines above may have made the button of a maxed part pressable.
    MaxCheck();
}

void ModPurchaseButton::AdTrigger(Overlay overlay) {
    // Set first, since SetUI, SetButton and SetUnlock below ask IsUp what to show.
    overlay_ = overlay;
    levelPin->SetActive(overlay == Overlay::None);
    ShowBadge(*adUnlock, overlay == Overlay::Unlock);
    ShowBadge(*adIncome, overlay == Overlay::Income);
    ShowBadge(*adBonusMod, overlay == Overlay::BonusMod);
    PreferenceManager::SetMainOutOfStockActive(overlay == Overlay::Unlock);
    // Stored so that Start finds an unlock offer that is still open; any other overlay clears it.
    PreferenceManager::SetModAdLocked(type, overlay == Overlay::Unlock);
    SetUI();
    SetButton();
}

bool ModPurchaseButton::IsUp(Overlay overlay) const {
    return overlay_ == overlay;
}

// Money is offered once the part has been too dear for a while, and withdrawn as soon as it no longer is.
void ModPurchaseButton::Update() {
    const bool otherOfferShown = SoftCurrencyRV_Custom::instance && SoftCurrencyRV_Custom::instance->active;
    // The cool-down advances only in this branch. With a cool-down of 30, a timer set to 0 holds
    // the offer back until it has passed 30 seconds, and each pass also restarts the delay.
    if (!incomeTimerActive_ || otherOfferShown || softCooldown_ >= softCooldownTimer_) {
        softDelayTimer_ = 0;
        WithdrawMoneyOffer();
        softCooldownTimer_ += Time::Delta();
        return;
    }
    // The delay pauses under another offer and keeps the time counted so far.
    if (IsUp(Overlay::Unlock) || IsUp(Overlay::BonusMod)) return;

    const float delay = ModButtonsManager::instance->incomeDelay;
    // The exact comparison relies on MoveTowards ending on the delay itself. With a delay of 5,
    // the offer comes in the first frame after the timer has reached 5.
    if (softDelayTimer_ != delay) {
        softDelayTimer_ = MoveTowards(softDelayTimer_, delay, Time::Delta());
        Log::Info("soft delay timer : {}", softDelayTimer_);
        WithdrawMoneyOffer();
    } else if (!IsUp(Overlay::Income)) {
        AdTrigger(Overlay::Income);
    }
}

void ModPurchaseButton::WithdrawMoneyOffer() {
    // Update calls this every frame, so it must leave the unlock and bonus offers alone.
    if (IsUp(Overlay::Income)) AdTrigger(Overlay::None);
}

bool ModPurchaseButton::CanMakeBonusPart() const {
    return MergeItemPooler::instance->CanMake(type, MergeController::BonusPartLevel(type));
}

// No video is shown for a part that cannot be given: the offer goes at once, and says why.
void ModPurchaseButton::WithdrawBonusOffer() {
    // Without clearing these flags, the next Start would put the offer back.
    PreferenceManager::SetBonusModActive(type, false);
    PreferenceManager::SetMainBonusModActive(false);
    AdTrigger(Overlay::None);
    ObjectiveManager::instance->PrintCustom(UIZone::Bottom, "BONUS PART NOT AVAILABLE", kBonusRefusalSeconds);
}

std::string ModPurchaseButton::GetMoneyReward() const {
    const int income = MoneyManager::instance->income;
    return MoneyManager::ValueToString(Helper::SaturatingMultiply(ADManager::instance->rv_soft_income_x, income));
}

void ModPurchaseButton::ActivateNewUnlockedModHighlight() {
    SetHighlight(true);
    // On the level's own component, as the buy bar is hidden and shown again while the scene starts.
    LevelManager::instance->StartRoutine(HideHighlightWhenReady(highlightObj));
}

// Static, with the node passed in, because it runs on another component and must not depend on
// this button. It looks once a second, so the highlight may outlast readiness by about that long.
Routine ModPurchaseButton::HideHighlightWhenReady(Ref<Node> highlight) {
    while (RaceDifficultyManager::instance->easinessRate < kReadyRate) co_await Seconds(1);
    highlight->SetActive(false);
}

}  // namespace vantorq
