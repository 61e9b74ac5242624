/*
 * Sets the race's money beside its multiplied amount, then either pays the plain sum and opens the
 * leaderboard or passes the choice to the ad manager. Both buttons are locked first, so one choice
 * rules out the other.
 */
#include "screens/result/CompleteRewardPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/UIManager.h"
#include "race/flow/RankManager.h"
#include "screens/result/CompletePanel.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

// Calculated afresh on each call, so the sum paid matches the one shown only while the player's
// rank stays the same.
int RaceMoney() {
    return MoneyManager::instance->CalculateReward(RankManager::instance->GetPlayerRank());
}

}  // namespace

void CompleteRewardPanel::Awake() {
    constexpr float kDimAlpha = 0.9f, kDimSeconds = 0.5f, kSpinSeconds = 1;
    UiTween::Fade(*background, kDimAlpha, kDimSeconds);
    Tween::RotateBy(*panel, {0, 0, 360}, kSpinSeconds);
    Tween::Scale(*panel, 1, kSpinSeconds);
    const float multiplier = ADManager::instance->rv_raceRewardMultiplier;
    currentMoneyText->SetText(std::to_string(RaceMoney()));
    // This is the full amount, not the extra: 200 at a multiplier of 3 shows 600.
    rewardMoneyText->SetText(std::to_string(RoundToInt(static_cast<float>(RaceMoney()) * multiplier)));
}

void CompleteRewardPanel::NoThanksButton() {
    LockButtons();
    MoneyManager::instance->FinalizeEarn(static_cast<float>(RaceMoney()));
    // The gems depend on the rank held by CompletePanel, so its Instance must be set by now.
    DiamondManager::instance->EarnDiamonds(
        DiamondManager::CalculateReward(LevelManager::instance->currentLevel, CompletePanel::Instance->rank));
    UIManager::instance->LeaderboardActive();
}

void CompleteRewardPanel::WatchButton() {
    LockButtons();
    ADManager::instance->OnLevelCompleteRewardButtonClicked();
}

void CompleteRewardPanel::LockButtons() {
    noButton->interactable = false;
    watchButton->interactable = false;
}

}  // namespace vantorq
