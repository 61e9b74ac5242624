/*
 * Dresses the button of one race mode and starts that mode's race. UpdateData settles the lock
 * first, then applies it to the look and fills in the rewards. Only drift works out isLocked here;
 * for another mode it stands as it was set, and isForceLocked locks a button of either kind.
 */
#include "screens/start/LevelSelectionButton.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/data/Data.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"
#include "frame/widgets/ColorGroup.h"
#include "merge/MergeController.h"
#include "race/drift/DriftManager.h"
#include "screens/start/LevelSelectionPanel.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

// Takes the first row in table order that announces drift, or 40 if none does. The number is only
// for the label; FetchLockData decides the lock without it.
int DriftLevel() {
    constexpr int kUnannounced = 40;
    for (const LevelData& row : Data::allLevelData) {
        if (row.viewReward == RewardType::Drift) return row.level;
    }
    return kUnannounced;
}

}  // namespace

void LevelSelectionButton::UpdateData() {
    FetchLockData();
    SetLock(isLocked || isForceLocked);
    // The 1 is the place, so the button shows what a win pays.
    ViewRewards(MoneyManager::instance->CalculateReward(1),
                DiamondManager::CalculateReward(LevelManager::instance->currentLevel, 1));
}

void LevelSelectionButton::FetchLockData() {
    if (raceMode != RaceMode::Drift) return;
    // A level that brings drift in at its start opens the button even if the unlock has not been
    // saved yet.
    const bool introducedNow = LevelManager::instance->currentLevelData.startReward == RewardType::Drift;
    isLocked = !introducedNow && !PreferenceManager::IsUnlocked(PreferenceManager::kDriftMode);
}

void LevelSelectionButton::SetLock(bool locked) {
    // Only lockParent may be missing; the parts below are used unchecked.
    if (lockParent) lockParent->SetActive(locked);
    colorGroup->SetColor(locked ? lockedColor : kWhite);
    highlightObj->SetActive(!locked);
    rewardsParent->SetActive(!locked);
    button->interactable = !locked;
    if (locked && raceMode == RaceMode::Drift) lockText->SetText(fmt::format("LVL {}", DriftLevel()));
}

void LevelSelectionButton::ViewRewards(int moneyReward, int gemReward) {
    reward_money->SetText(std::to_string(moneyReward));
    reward_gem->SetText(std::to_string(gemReward));
}

void LevelSelectionButton::OnClick() {
    LevelSelectionPanel::instance->SetPanel(false);
    // Every mode but Regular ends up in the drift branch, so a new mode would need one of its own.
    if (raceMode == RaceMode::Regular) {
        MergeController::instance->OnStartRace();
    } else {
        DriftManager::instance->StartDriftRace();
    }
    UIManager::instance->FireRaceEvent(raceMode, false);
}

}  // namespace vantorq
