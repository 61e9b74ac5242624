/*
 * Takes one prize from draw to payout. The wheel marks the slot as owed when it is drawn and calls
 * for the celebration once it lands; payment follows after a delay, or at once if the game quits
 * first. PayIfOwed clears isOwed_ before it pays, so the two ways cannot both pay.
 */
#include "meta/wheel/SpinSlot.h"

#include "engine/ui/Label.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/store/PreferenceManager.h"
#include "frame/widgets/ColorGroup.h"
#include "meta/wheel/SpinManager.h"
#include "meta/wheel/SpinPanelButton.h"
#include "screens/popups/IGMManager.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

constexpr float kBlinkSeconds = 10;
constexpr float kBlinksPerSecond = 4;
constexpr float kPayDelay = 2;

}  // namespace

void SpinSlot::OnEnable() {
    // Starts from the prize's own amount each time, so enabling the slot again does not multiply
    // twice.
    finalAmount_ = spinPrize.amount;
    if (spinPrize.type == RewardType::Currency_Money) {
        finalAmount_ = ToInt(static_cast<double>(spinPrize.amount) * MoneyManager::instance->income);
        text->SetText(MoneyManager::ValueToString(finalAmount_));
    } else if (spinPrize.type == RewardType::Currency_Gem) {
        finalAmount_ *= DiamondManager::CalculateReward(LevelManager::instance->currentLevel, 1);
        text->SetText(std::to_string(finalAmount_));
    }
}

void SpinSlot::OnQuit() {
    if (spinPrize.type != RewardType::Currency_Mod) {
        PayIfOwed();
    } else if (isOwed_) {
        // A part has to be fitted by hand, so the spin is given back instead.
        PreferenceManager::SetFreeSpinActive(true);
    }
}

void SpinSlot::PayIfOwed() {
    if (!std::exchange(isOwed_, false)) return;
    if (IGMManager::instance->InGameReward(spinPrize.type, finalAmount_)) return;
    // A part that cannot be made gives the spin back, as quitting before fitting one does.
    PreferenceManager::SetFreeSpinActive(true);
    SpinManager::instance->panelButton->UpdateState(PurchaseState::Owned);
}

void SpinSlot::GiftSpinReward() {
    StartRoutine(Blink());
    After(kPayDelay, [this] { PayIfOwed(); });
}

Routine SpinSlot::Blink() {
    for (float elapsed = 0; elapsed < kBlinkSeconds; elapsed += Time::Delta()) {
        // A cycle lasts half a second: at 0.1 s the ceiling of 0.4 is 1 and the highlight is off,
        // at 0.3 s that of 1.2 is 2 and it is on.
        highlightObj->SetActive(CeilToInt(kBlinksPerSecond * elapsed) % 2 == 0);
        co_await NextFrame();
    }
    highlightObj->SetActive(true);
}

void SpinSlot::SlotActive(bool inDraw) {
    colorGroup->SetColor(inDraw ? kWhite : deActiveColor);
    earnedObj->SetActive(!inDraw);
}

void SpinSlot::ResetState() {
    // A blink left running would switch the highlight back on.
    StopAllRoutines();
    highlightObj->SetActive(false);
}

}  // namespace vantorq
