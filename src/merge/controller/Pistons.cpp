// How the MergeController plays the board during a challenge.

#include "engine/scene/Scene.h"
#include "frame/audio/SoundManager.h"
#include "frame/effects/FXManager.h"
#include "frame/flow/Main.h"
#include "frame/settings/HapticManager.h"
#include "merge/MergeController.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/car/CarModifier.h"
#include "merge/controller/MergeSteps.h"
#include "meta/challenger/ChallengerCar.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {

using namespace merge_steps;

namespace {

constexpr float kPistonExtraSpeed = 40;
// Multiplied by the piston's level: a level 5 piston passes 4.5 to SpeedDown.
constexpr float kSetbackSecondsPerPistonLevel = 0.9f;
constexpr float kShiftEffectSeconds = 2;
constexpr float kShiftHaptic = 0.5f;

}  // namespace

// Hands a piston to occupied slots as well as free ones. The drag is cancelled first, as the slot
// it started from is about to get a new item.
void MergeController::ChallengeModActiveOP() {
    CancelDrag();
    for (MergeBoardSlot* slot : Scene::FindAll<MergeBoardSlot>()) TheBoard().SpawnMergeItem(*slot, MergeType::Piston);
}

// Fills free slots only, so pistons already on the board keep their levels.
void MergeController::PistonSpawnerOP() {
    for (MergeBoardSlot* slot : Scene::FindAll<MergeBoardSlot>()) {
        if (slot->IsAvailable()) TheBoard().SpawnMergeItem(*slot, MergeType::Piston);
    }
}

void MergeController::OldItemsActiveOP() {
    for (MergeBoardSlot* slot : Scene::FindAll<MergeBoardSlot>(Search::IncludeInactive)) slot->OldItemActiveOP();
    // Saved once, after the loop, so that the save comes after every slot has been handled.
    TheBoard().SlotsModSaveOP();
}

// Without SecondDragMode a merge just refills the free slots. With it the merge itself fits the
// piston, but only above the level now active: at PistonLevel 4, a new level 4 piston changes
// nothing and a level 5 one takes over.
void MergeController::OnPistonMerge(const MergeItem& piston) {
    if (!SecondDragMode) return PistonSpawnerOP();
    if (piston.level <= PistonLevel) return;

    ChallengerCar::Instance->SpeedDown(static_cast<float>(piston.level) * kSetbackSecondsPerPistonLevel);
    ChunkGenerator::instance->UpdateExtraSpeed(kPistonExtraSpeed);
    ActivatePiston(piston.level);
    FXManager::PlayFX(FX::ShiftMerge, piston.node().Position(), kShiftEffectSeconds);
    SoundManager::Play(SoundFX::ShiftGear);
    HapticManager::Haptic(kShiftHaptic);
}

void MergeController::ActivatePiston(int level) {
    // Both ways of fitting a piston pass through here, which keeps the level that OnPistonMerge
    // compares against up to date.
    PistonLevel = level;
    Car().ActivateMod(MergeType::Piston, level, {.playChargeAnim = true, .playFX = true, .updateStatLabel = true});
}

// Uses the piston up: its slot is emptied and no older piston comes back. The level and ModLevelOP
// both need draggedItem_, so they come before ClearDraggedProperties.
void MergeController::FitPiston() {
    if (Main::instance->ChallengerMod) {
        ChallengerCar::Instance->SpeedDownOP();
        ChunkGenerator::instance->UpdateExtraSpeed(kPistonExtraSpeed);
    }
    ActivatePiston(draggedItem_->level);
    ModLevelOP();
    draggedSlot_->ClearSlot();
    ClearDraggedProperties();
    FollowFittedParts();
    PlayFitFeedback();
}

}  // namespace vantorq
