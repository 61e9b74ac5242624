// How the MergeController makes new parts: merges, purchases and bubbles.

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/ads/ADManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/Main.h"
#include "frame/settings/HapticManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/controller/MergeSteps.h"
#include "merge/visuals/Mod.h"
#include "merge/visuals/NewItemEffect.h"

namespace vantorq {

using namespace merge_steps;

namespace {

/// A bonus part is this many levels above a bought one.
constexpr int kBonusLevels = 5;
constexpr float kNewItemEffectHeight = 4;

}  // namespace

// Makes one part of the next level in the slot that was dropped on: dragging a level 3 part onto
// its match leaves a level 4 part there and empties the slot it came from.
void MergeController::OnMerge(MergeBoardSlot& slot) {
    if (!CanMerge(&slot, draggedSlot_)) return;
    const MergeType type = draggedItem_->itemType;
    const int level = draggedItem_->level;
    // While the tutorial gate is on, merging stops at onPlaceLevel: if that is 3, a pair of level
    // 2 still merges and a pair of level 3 is refused.
    if (IsTutorialGateOn() && level >= onPlaceLevel) return Log::Info("MERGE : {}", onPlaceLevel);

    // Asked before the merge, because GetBubbleLevel counts the parts on the board and the pair is
    // about to leave it.
    const bool wasTopPair = level == GetBubbleLevel(type);
    // The new part is made before the pair is taken, so that a pair whose next level cannot be made stays as it was.
    MergeItem* made = TheBoard().SpawnMergeItem(type, level + 1);
    if (!made) return;
    draggedSlot_->ClearSlot();
    ClearDraggedProperties();
    slot.AssignMergeItem(*made);

    const MergeItem& merged = *made;
    Celebrate(merged);
    // Pistons take their own path and so do not bring out a bubble.
    if (merged.IsPiston()) {
        OnPistonMerge(merged);
    } else if (wasTopPair && PreferenceManager::GetFakeLevel() >= ADManager::instance->rvBubble_appearLevel) {
        SpawnLockMod(merged);
    }
}

void MergeController::Celebrate(const MergeItem& merged) const {
    if (Mod* look = merged.node().Get<Mod>()) look->CallHighlightOP();
    // The key is the name of the kind with the level straight after it, so each level of each kind
    // counts as new on its own.
    if (PreferenceManager::IsNewItem(fmt::format("{}{}", EnumName(merged.itemType), merged.level))) {
        Node& effect = Instantiate(MergeEffect, merged.node().Position() + kUp * kNewItemEffectHeight, kNoRotation);
        effect.Get<NewItemEffect>()->ActiveOP(merged.node());
    }
    HapticManager::Haptic(HapticType::LightImpact);
    SoundManager::Play(SoundFX::Merge);
}

int MergeController::BonusPartLevel(MergeType type) {
    // With the player at level 7 this gives 12, or 10 if the board allows no more than 10.
    return std::min(PreferenceManager::GetPlayerModLevel(type) + kBonusLevels, TheBoard().maxAllowedMergeLevel);
}

// Returns false, with nothing spent, when the board is full or the part cannot be made. The level
// is only a switch: any value but 0 asks for a bonus part, whose level comes from BonusPartLevel.
bool MergeController::OnItemPurchase(MergeType type, bool adActive, int level) {
    MergeBoardSlot* cell = TheBoard().GetAvailableSlot();
    if (!cell) return false;

    const bool challenge = Main::instance->ChallengerMod;
    if (type == MergeType::None) type = challenge ? MergeType::Piston : UsedMergeType;
    const MergeItem* bought = level != 0 ? TheBoard().SpawnMergeItem(*cell, type, BonusPartLevel(type))
                                         : TheBoard().SpawnMergeItem(*cell, type);
    // A part that cannot be made is not paid for.
    if (!bought) return false;

    // During a challenge the part costs nothing, and neither money nor slots are saved here.
    if (!challenge) {
        MoneyManager& wallet = *MoneyManager::instance;
        // An ad takes the place of the payment, but the steps after it run either way.
        if (!adActive) wallet.SpendMoney(PurchaseType::Mod);
        PreferenceManager::SetMoney(wallet.money);
        wallet.PrefsOP();
        if (type != MergeType::Piston) TheBoard().SlotsModSaveOP();
    }
    TheBoard().UpdateBoard();
    return true;
}

// Finds the highest level of which the board holds at least two parts of this kind: with two of
// level 3, two of level 5 and one of level 8 the answer is 5. Without a pair it is maxMergeLevel.
int MergeController::GetBubbleLevel(MergeType type) const {
    int highest = 0;
    for (const MergeItem* item : GetBoardItems()) {
        if (item->level > highest && GetBoardItems(type, item->level).size() >= 2) highest = item->level;
    }
    return highest == 0 ? maxMergeLevel : highest;
}

void MergeController::SpawnLockMod(const MergeItem& lockItem) {
    const ADManager& offers = *ADManager::instance;
    if (lockItem.level < offers.rvBubble_minModLevel || !offers.rvBubble_enabled) return;

    const auto bubbles = std::ranges::count_if(TheBoard().GetItems(false), &MergeItem::isLockMod);
    Log::Info("lockMod count : {}, activeLimit : {}", bubbles, offers.rvBubble_activeLimit);
    if (bubbles >= offers.rvBubble_activeLimit) return;
    // A chance of 0.25 is compared as 25, so a roll of 60 ends here and a roll of 10 goes on.
    if (offers.rvBubble_spawnChance * 100 < static_cast<float>(Random::Range(0, 100))) return;

    // A board without a free cell simply gets no bubble.
    if (MergeBoardSlot* cell = TheBoard().GetRandomAvailableSlot()) {
        TheBoard().SpawnMergeItem(*cell, lockItem.itemType, lockItem.level);
        cell->SetModLockActive(true);
    }
}

}  // namespace vantorq
