/*
 * Works out the win's money and gems, holds them as a debt and pays by whichever path comes first:
 * the delayed call, the closing of the panel, or its disabling or the game's quitting. ActiveOP
 * sets the amounts and raises rewardOwed_, and both ways of paying lower it. The bonus button
 * depends on the claim button's state as well as on a ready video, so both methods that change
 * either one work out the button anew.
 */
#include "screens/result/CompletePanel.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/Helper.h"
#include "frame/shared/LaunchOptions.h"
#include "frame/store/PreferenceManager.h"
#include "race/flow/RankManager.h"
#include "screens/hud/CurrencyUI.h"
#include "screens/result/RankRewardViewManager.h"
#include "screens/result/RankRewardViewer.h"
#include "screens/result/RewardManager.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

constexpr float kPayDelay = 1.5f;
constexpr float kFadeOutSeconds = 0.5f;
/// Of the bonus offer while no video is ready.
constexpr float kWaitingAlpha = 0.75f;

}  // namespace

void CompletePanel::Awake() {
    if (!Instance) Instance = this;
}

void CompletePanel::Update() {
    // This goes round PayIfOwed, so a press pays even when nothing is owed.
    if (LaunchOptions::Current().developerTools && Input::KeyPressed("H")) FetchReward();
}

void CompletePanel::ActiveOP() {
    DiamondManager::instance->ActiveOP();
    node().GetInChildren<RewardManager>()->CheckForRewards();

    rewardMoney = MoneyManager::instance->CalculateReward(RankManager::instance->GetPlayerRank());
    Log::Info("reward money ----------------- {}", rewardMoney);
    // The money above follows the player's real place; the gems and the view below use first
    // place.
    rank = 1;
    rewardDiamond = DiamondManager::CalculateReward(LevelManager::instance->currentLevel, rank);
    rewardOwed_ = true;

    const bool hideOthers = !Main::instance->noHardFail;
    RankRewardViewManager::instance->Init(rank, hideOthers);
    CupText->SetText(fmt::format("{}ST", rank));
    MoneyManager::instance->allowEarning = false;
    if (hideOthers) {
        // The offer's text is built from rewardMoney, so the amount has to be set before this
        // call.
        PrepareRewardMultiplierAd();
        StartRoutine(RewardAdPanel());
    } else {
        rewardButton->node().SetActive(false);
    }
    CurrencyUI::instance->SetActive(true, false);
    After(kPayDelay, [this] { PayIfOwed(); });
}

void CompletePanel::DeActiveOP() {
    // Paid before the fade, since deactivating the node runs OnDisable, which would settle the
    // debt without the flying money.
    PayIfOwed();
    Cgroup->interactable = false;
    UiTween::Fade(*Cgroup, 0, kFadeOutSeconds).OnComplete([this] { node().SetActive(false); });
}

void CompletePanel::PayIfOwed() {
    if (rewardOwed_) FetchReward();
}

void CompletePanel::FetchReward() {
    // Lowered before paying, so that neither the delayed call nor OnDisable pays the same reward
    // again.
    rewardOwed_ = false;
    MoneyManager& money = *MoneyManager::instance;
    Node& source = *RankRewardViewManager::instance->GetActiveRewardViewer()->softRewardPanel;
    // To the money counter an amount of 0 would mean an idle earning.
    if (rewardMoney > 0) {
        money.EarnMoney(ScreenSpot::On(source), static_cast<float>(rewardMoney), false,
                        ScreenSpot::On(*money.moneyLabel));
    }
    DiamondManager::instance->EarnDiamonds(rewardDiamond);
}

void CompletePanel::SettleReward() {
    // The flag is read and cleared in one step, so if both OnDisable and OnQuit run, the second
    // finds nothing to pay.
    if (!std::exchange(rewardOwed_, false)) return;
    // Straight into the store: the counters may be gone already.
    PreferenceManager::SetMoney(PreferenceManager::GetMoney() + static_cast<float>(rewardMoney));
    PreferenceManager::SetDiamond(Helper::SaturatingAdd(PreferenceManager::GetDiamond(), rewardDiamond));
}

void CompletePanel::PrepareRewardMultiplierAd() {
    const ADManager& ads = *ADManager::instance;
    if (LevelManager::instance->currentLevel < ads.rv_raceRewardMultiplier_min_lvl) {
        rewardButton->node().SetActive(false);
        claimButtonText->SetText("CONTINUE");
        return;
    }
    // The race's own reward covers one share, so the offer names just the rest: a multiplier of 3
    // on 200 money promises 200% more, which is 400.
    const float bonus = ads.rv_raceRewardMultiplier - 1;
    adMoneyText->SetText(fmt::format(R"({:g}% MORE! <size=+5><color="green">+ ${}</color></size>)", bonus * 100,
                                     Helper::KFormat(bonus * static_cast<float>(rewardMoney))));
    claimButtonText->SetText("LOSE THE BONUS");
}

Routine CompletePanel::RewardAdPanel() {
    ShowBonusAvailable(false);
    while (!ADManager::IsAdReady()) co_await NextFrame();
    ShowBonusAvailable(true);
}

void CompletePanel::ShowBonusAvailable(bool available) {
    bonusAvailable_ = available;
    rewardPanelGroup->alpha = available ? 1 : kWaitingAlpha;
    adAvailable->SetActive(available);
    adUnAvailable->SetActive(!available);
    // A video that becomes ready late must not unlock this button while the claim button is
    // locked.
    rewardButton->interactable = available && ClaimButton->interactable;
}

void CompletePanel::ClaimButtonActive(bool active) {
    ClaimButton->interactable = active;
    ClaimButton->node().Child(0).SetActive(active);
    // The remembered state keeps the bonus locked when the claim button is released before a video
    // is ready.
    rewardButton->interactable = active && bonusAvailable_;
}

void CompletePanel::CallClaimPressOP() {
    CurrencyUI::instance->SetActive(false, false);
    UIManager::instance->LeaderboardActive();
}

void CompletePanel::CallRewardPressOP() {
    ADManager::instance->OnLevelCompleteRewardButtonClicked();
}

}  // namespace vantorq
