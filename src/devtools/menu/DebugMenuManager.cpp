/*
 * Carries out the developer's cheats and manages two pending skips, one of time and one of levels.
 * Opening the menu refreshes the balances and resets both choosers; the step handlers then change
 * a choice and update the tip, and closing applies what was chosen. The money, diamond and part
 * cheats act at once through the shared managers, while the two toggles show and write stored
 * preferences.
 */
#include "devtools/menu/DebugMenuManager.h"

#include "devtools/ValueText.h"
#include "devtools/menu/DebugLevelSkip.h"
#include "devtools/menu/DebugTimerSkip.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "frame/ads/ADManager.h"
#include "frame/audio/MusicManager.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/Loading.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/SceneIndex.h"
#include "frame/shared/TimeManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/car/CarModifier.h"
#include "race/drive/PlayerCar.h"

namespace vantorq {
namespace {

/// Puts the part that the car now wears into the car's slot of its kind, and into the slot's keys, as a part dropped
/// on the car goes there: a later drop on the slot, the part that a fit hands back and the next start all go by it.
void FitIntoCarSlot(MergeType type, int level) {
    MergeBoardSlot* slot = InventoryManager::instance->GetSlot(type);
    if (!slot) return;
    if (!MergeBoard::instance->SpawnMergeItem(*slot, type, level)) {
        // With no item spawned the slot must still stand for the new part, so its old content is
        // cleared and the type and level are kept on the slot itself.
        slot->ClearSlot();
        slot->KeepPart(type, level);
    }
    // Written here, since a slot saves nothing while the board is hidden, as it is in a race.
    PreferenceManager::MergeboardSlotSaveOP(slot->SlotID(), type, level);
    PreferenceManager::MergeboardSlotSetFull(slot->SlotID(), true);
    MergeBoard::instance->UpdateBoard();
}

}  // namespace

void DebugMenuManager::Awake() {
    // Both toggles start from the same stored preferences that the two OnValueChanged handlers
    // write.
    toggle_skip_time->SetOnSilently(PreferenceManager::GetDebugEarnWhileSkipping());
    bypass_ad->SetOnSilently(PreferenceManager::GetDebugBypassAds());
}

void DebugMenuManager::OnEnableDebugMenu(bool enable) {
    node().SetActive(enable);
    tipObj->SetActive(false);
    if (enable) {
        UpdateTexts();
        skip_level->Init();
        skip_timer->Init();
    } else {
        // The level skip can end in RestartLevel, so it comes last; by then the time skip has
        // saved its dates and paid its earnings.
        skip_timer->Apply(toggle_skip_time->IsOn());
        skip_level->Apply();
    }
    // Closing has to go through this method: merely hiding the node would leave the input off and
    // the skips unapplied.
    MergeController::instance->allowInput = !enable;
}

void DebugMenuManager::OnCheatMoney() {
    MoneyManager::instance->EarnMoney(cheatMoneyAmount);
    UpdateTexts();
}

void DebugMenuManager::OnCheatDiamond() {
    DiamondManager::instance->EarnDiamond(cheatGemAmount);
    UpdateTexts();
}

void DebugMenuManager::OnCheatMod() {
    PlayerController& car = PlayerCar();
    // The kind is read before the raise, since the weakest part may be another one afterwards:
    // with two parts at 2, raising one to 3 leaves the other as the weakest.
    const MergeType raised = car.carModifier->GetWeakestMod().type;
    const int level = car.carModifier->ActivateIncrementally(true);
    if (level <= MergeController::maxMergeLevel) FitIntoCarSlot(raised, level);
    car.UpdateModSpeed(car.carModifier->TotalScore());
}

void DebugMenuManager::OnNextLevel() {
    // Asked before the menu closes, because closing applies the skip. If one was pending, the
    // level has already been restarted, and completing it on top would count a win in the wrong
    // level.
    const bool skipping = skip_level->HasChanged();
    OnEnableDebugMenu(false);
    if (skipping) return;
    UIManager::instance->isCheat = true;
    Main::CompleteLevel();
}

void DebugMenuManager::OnRestartLevel() {
    if (UIManager::instance) UIManager::instance->RestartLevel();
}

void DebugMenuManager::OnLoadLoadingMenu() {
    if (MusicManager::instance) MusicManager::instance->node().Destroy();
    if (Loading::instance) Loading::instance->node().Destroy();
    // A slowed or paused game must not carry its time scale into the loading scene.
    TimeManager::SetScale(1);
    SceneLoader::Load(SceneIndex::kLoading);
}

void DebugMenuManager::OnValueChanged_Bypass(bool on) {
    PreferenceManager::SetDebugBypassAds(on);
    ADManager::UpdateBypassSettings();
}

void DebugMenuManager::OnValueChanged_Earn_Skip(bool on) {
    PreferenceManager::SetDebugEarnWhileSkipping(on);
}

void DebugMenuManager::OnModifyHours(int step) {
    skip_timer->ModifyHours(step);
    CheckTip();
}

void DebugMenuManager::OnModifyMinutes(int step) {
    skip_timer->ModifyMinutes(step);
    CheckTip();
}

void DebugMenuManager::OnModifyLevelSkipCount(int step) {
    skip_level->ModifySkipLevelCount(step);
    CheckTip();
}

void DebugMenuManager::UpdateTexts() {
    text_money->SetText(ValueText::Plain(MoneyManager::instance->money));
    text_gem->SetText(std::to_string(DiamondManager::instance->diamond));
}

// Stepping a choice back to its start hides the tip again: with no time chosen, going from level 5
// to 6 and back to 5 leaves nothing pending.
void DebugMenuManager::CheckTip() {
    tipObj->SetActive(skip_level->HasChanged() || skip_timer->HasChanged());
}

}  // namespace vantorq
