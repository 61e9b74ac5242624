/*
 * Gives the MergeController's sources short ways to the board, the player's car and the steps that
 * follow a change of parts. The instances are looked up anew on each call and used without a null
 * test, so they must exist by then.
 */
#include "merge/controller/MergeSteps.h"

#include "frame/audio/SoundManager.h"
#include "frame/settings/HapticManager.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/car/CarModifier.h"
#include "merge/hud/ModButtonsManager.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceDifficultyManager.h"

namespace vantorq::merge_steps {

MergeBoard& TheBoard() {
    return *MergeBoard::instance;
}

CarModifier& Car() {
    return *PlayerCar().carModifier;
}

MergeBoardSlot& CarSlotFor(const MergeItem& item) {
    return *InventoryManager::instance->GetSlot(item.itemType);
}

int LevelIn(const MergeBoardSlot& slot) {
    // A slot that only stands for a kept part counts as available and has no item to ask, hence
    // the two sources.
    return slot.IsAvailable() ? slot.KeptLevel() : slot.assignedMergeItem->level;
}

void RateRace() {
    RaceDifficultyManager::instance->CalculateDifficulty(Car().TotalScore());
}

// Call this after the part has been fitted or removed, since the total score is read from the car
// at this moment.
void FollowFittedParts() {
    PlayerCar().UpdateModSpeed(static_cast<float>(Car().TotalScore()));
    ModButtonsManager::instance->ButtonsUIupdate();
}

void PlayFitFeedback() {
    HapticManager::Haptic(HapticType::MediumImpact);
    SoundManager::Play(SoundFX::Assemble);
}

}  // namespace vantorq::merge_steps
