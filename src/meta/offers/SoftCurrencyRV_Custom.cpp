/*
 * Runs a timed offer of money for a video. Update waits out a cooldown, checks that the wallet is
 * low and opens the offer through SetActiveIncomeRV, which starts the routine that drains the
 * duration bar and closes the offer again. While the offer shows, Update refreshes the reward and
 * the button's state each frame. A race closes the offer and switches the node off.
 */
#include "meta/offers/SoftCurrencyRV_Custom.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/ads/AdStatus.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/Main.h"
#include "frame/shared/Helper.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

constexpr float kNoVideoAlpha = 0.75f;

float Cooldown() {
    return static_cast<float>(ADManager::instance->rv_customSoft_appearCooldown);
}

}  // namespace

void SoftCurrencyRV_Custom::Start() {
    // Starting at the full cooldown lets the first offer appear as soon as money is low, without
    // an initial wait.
    timer_ = Cooldown();
    if (LevelManager::instance->currentLevel < ADManager::instance->rv_soft_min_lvl) node().SetActive(false);
}

void SoftCurrencyRV_Custom::Update() {
    if (Main::instance->Race) {
        // Closing before the node goes inactive clears `active` and the timer, so the component
        // starts a new cooldown if it is switched on again.
        SetActiveIncomeRV(false);
        node().SetActive(false);
        return;
    }
    if (active) {
        SetLoadingState(ADManager::IsAdReady());
        // The video pays by the income of the moment, which a fitted part can raise.
        ShowReward();
        return;
    }
    // The timer runs on past the cooldown while money is sufficient, so the offer then opens on
    // the first frame that finds it low.
    if (timer_ >= Cooldown() && IsMoneyLow()) SetActiveIncomeRV(true);
    timer_ += Time::Delta();
}

bool SoftCurrencyRV_Custom::IsMoneyLow() {
    if (ChallengerCarManager::Instance && ChallengerCarManager::Instance->isChallengerActive) return false;
    const MoneyManager& wallet = *MoneyManager::instance;
    const auto incomes = static_cast<float>(ADManager::instance->rv_customSoft_appearBelowIncome);
    // The threshold grows with income: with an income of 200 and a setting of 5, the offer needs
    // less than 1000 in the wallet.
    return wallet.money < incomes * static_cast<float>(wallet.income);
}

void SoftCurrencyRV_Custom::SetActiveIncomeRV(bool shown) {
    active = shown;
    timer_ = 0;
    rvButton->node().SetActive(shown);
    durationBarParent->SetActive(shown);
    // Ends the earlier countdown, so that reopening cannot leave two routines driving the same
    // bar.
    StopAllRoutines();
    if (!shown) return;
    ShowReward();
    StartRoutine(SetTimerOnRV());
}

void SoftCurrencyRV_Custom::OnClick() {
    ADManager::instance->OnCustomCurrencyRVClicked();
}

void SoftCurrencyRV_Custom::SetLoadingState(bool videoReady) {
    rvButton->interactable = videoReady;
    adStatus->UpdateStatus(videoReady);
    group->alpha = videoReady ? 1 : kNoVideoAlpha;
}

void SoftCurrencyRV_Custom::ShowReward() {
    const int reward =
        ToInt(static_cast<double>(MoneyManager::instance->income) * ADManager::instance->rv_soft_income_x);
    currenyText->SetText(fmt::format("GET \n <color=#00FF00>${}</color>", Helper::KFormat(reward)));
}

Routine SoftCurrencyRV_Custom::SetTimerOnRV() {
    const auto duration = static_cast<float>(ADManager::instance->rv_customSoft_appearDuration);
    // One second into a duration of four, the bar is at 0.75 and the gradient is read at 0.25. A
    // duration of 0 skips the loop, and with it the division, and closes the offer at once.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        rvDurationBar->SetFill(1 - elapsed / duration);
        rvDurationBar->color = gradient.Evaluate(elapsed / duration);
        co_await NextFrame();
    }
    SetActiveIncomeRV(false);
}

}  // namespace vantorq
