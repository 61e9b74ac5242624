// How the MergeController puts parts on the car and takes them off.

#include "frame/economy/MoneyManager.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/InventorySlot.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/car/CarModifier.h"
#include "merge/controller/MergeSteps.h"
#include "meta/traffic/IdleTrafficCarsManager.h"
#include "meta/wheel/SpinManager.h"
#include "screens/popups/IGMManager.h"
#include "screens/popups/InGameReward.h"
#include "screens/tutorial/HandAnimator.h"

namespace vantorq {

using namespace merge_steps;

void MergeController::OnPlaceMerge() {
    if ((IsTutorialGateOn() && draggedItem_->level != onPlaceLevel) || !CanPlaceMerge()) return;
    if (IdleTrafficCarsManager::Instance) IdleTrafficCarsManager::Instance->CarsSpeedUpdate();
    if (draggedItem_->IsPiston()) return FitPiston();

    const ModLevel part{draggedItem_->itemType, draggedItem_->level};
    MergeBoardSlot& carSlot = CarSlotFor(*draggedItem_);
    // The part that it replaces only comes back to a player who could have taken it off.
    FitPart(carSlot, PreferenceManager::GetFakeLevel() != 1 && carSlot.node().Get<InventorySlot>()->visibility);
    UIManager::instance->FireMiniEvent(part.level, part.type);
}

void MergeController::FitPart(MergeBoardSlot& carSlot, bool returnOldPart) {
    const MergeType type = draggedItem_->itemType;
    const int level = draggedItem_->level;
    MergeBoardSlot& source = *draggedSlot_;

    PreferenceManager::SetCarModLevel(type, level);
    Car().ActivateMod(type, level, FitOptions::All());
    const bool wasReward = IsDraggedItemReward();
    ModLevelOP();
    source.ClearSlot();
    ClearDraggedProperties();

    const int oldLevel = LevelIn(carSlot);
    TheBoard().SpawnMergeItem(carSlot, type, level);
    // An old part that this game cannot make is kept by the cell it would fly back to, so that its keys live on.
    if (returnOldPart && !wasReward && oldLevel != 0 && !TheBoard().SpawnMergeItem(source, type, oldLevel, &carSlot)) {
        source.KeepPart(type, oldLevel);
    }

    OnUpgradePurchase(*carSlot.assignedMergeItem);
    FollowFittedParts();
    PlayFitFeedback();
}

void MergeController::TakeOff() {
    Car().DeActiveMod(draggedItem_->itemType);
    FollowFittedParts();
}

// Nothing of a kind lies further below the part last fitted than what is on sale.
void MergeController::ModLevelOP() {
    const MergeType type = draggedItem_->itemType;
    const int lowest = draggedItem_->IsPiston() ? 0 : draggedItem_->level - modLevelModifier;
    for (const MergeItem* item : GetBoardItems()) {
        if (item->itemType == type && item->level < lowest && !item->isLockMod) {
            TheBoard().SpawnMergeItem(*item->slot, type, lowest);
        }
    }
    // A slot that stands for a part this game cannot make rises too, and so holds a part again where the new level
    // can be made.
    for (MergeBoardSlot* slot : TheBoard().slots) {
        if (slot->KeptLevel() != 0 && slot->KeptType() == type && slot->KeptLevel() < lowest) {
            TheBoard().SpawnMergeItem(*slot, type, lowest);
        }
    }
    PreferenceManager::SetPlayerModLevel(type, draggedItem_->level);
}

void MergeController::OnUpgradePurchase(const MergeItem& item) {
    if (item.level <= PreferenceManager::GetMaxIncomeModLevel(item.itemType)) return;
    MoneyManager::instance->IncreaseIncome();
    PreferenceManager::SetMaxIncomeModLevel(item.itemType, item.level);
}

void MergeController::OnDowngradePurchase() {
    MoneyManager::instance->DowngradeIncome();
}

bool MergeController::IsDraggedItemReward() {
    if (!draggedItem_->isRewardMod) return false;
    if (SpinManager::instance) SpinManager::instance->SpinButtonSetActive(true);
    TheBoard().SetVisibilityForModReward(true);
    IGMManager::instance->reward_mod->node().SetActive(false);
    HandAnimator::instance->ModRewardHandController(false);
    RateRace();
    return true;
}

}  // namespace vantorq
