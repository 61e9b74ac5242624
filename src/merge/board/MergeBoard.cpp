/*
 * Fills the slots with parts from the pool, writes them to the save and answers questions about
 * what they hold. The dealing overloads with a slot make the part first and then hand it to
 * MergeBoardSlot::AssignMergeItem, which clears out the old one. Queries filter the shared `slots`
 * list, so its order decides which slot counts as first. A won part waiting in the reward slot is
 * tracked apart, through rewardSlot_, because it needs a place of its own in the save.
 */
#include "merge/board/MergeBoard.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/Board.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/car/CarModifier.h"
#include "merge/fever/FeverMode.h"
#include "merge/hud/MergeUI.h"
#include "merge/hud/ModButtonsManager.h"
#include "merge/visuals/Outlines.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "meta/shop/GarageManager.h"
#include "race/camera/CamManager.h"
#include "race/drive/PlayerCar.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

constexpr float kRewardStartScale = 0.25f;
constexpr Vec3 kRewardTilt{45, 0, 0};
constexpr float kColorStepPerLevel = 0.125f;
constexpr int kTestPartLevel = 6;
// Each pass turns two levels into one, so this cap is only reached with more than 201 levels to
// begin with.
constexpr int kMostMergePasses = 201;

MergeBoard::Slots Select(const std::vector<Ref<MergeBoardSlot>>& slots, bool (*wanted)(const MergeBoardSlot&)) {
    MergeBoard::Slots selected;
    for (MergeBoardSlot* slot : slots) {
        if (wanted(*slot)) selected.push_back(slot);
    }
    return selected;
}

// Also false for a cell that stands for a saved part the game cannot make, so nothing is dealt
// over it.
bool IsFreeCell(const MergeBoardSlot& slot) {
    return slot.IsFree() && !slot.IsSingleSlot();
}

MergeBoardSlot* FirstOf(const MergeBoard::Slots& slots) {
    return slots.empty() ? nullptr : slots.front();
}

}  // namespace

MergeItem* MergeBoard::SpawnMergeItem(MergeBoardSlot& slot, MergeType type) {
    // Pistons are dealt at level 1; the other kinds take their level from the preferences.
    return SpawnMergeItem(slot, type, type == MergeType::Piston ? 1 : PreferenceManager::GetPlayerModLevel(type));
}

MergeItem* MergeBoard::SpawnMergeItem(MergeBoardSlot& slot, MergeType type, int level,
                                      const MergeBoardSlot* draggedSlot) {
    MergeItem* item = SpawnMergeItem(type, level);
    // The slot is touched only once the part exists, so a failed deal keeps the old part in place.
    if (item) slot.AssignMergeItem(*item, draggedSlot);
    return item;
}

MergeItem* MergeBoard::SpawnMergeItem(MergeBoardSlot& slot, MergeType type, int level, bool isReward) {
    MergeItem* item = SpawnMergeItem(type, level);
    if (!item) return nullptr;
    // Set before the part is assigned, because MergeItem::RestingScale reads it while the part is
    // being seated.
    item->isRewardMod = isReward;
    slot.AssignMergeItem(*item);
    if (!isReward) return item;
    item->node().SetScale(kRewardStartScale);
    // Seating a part other than a piston clears its local rotation, so the tilt has to come
    // afterwards.
    item->node().SetLocalEuler(kRewardTilt);
    // SaveWaitingReward looks the part up through this, so it is set before the save.
    rewardSlot_ = slot;
    SaveWaitingReward();
    return item;
}

MergeItem* MergeBoard::SpawnMergeItem(MergeType type, int level) {
    return level == 0 ? nullptr : MergeItemPooler::instance->GetMergeItem(type, level);
}

void MergeBoard::SpawnTest() {
    const MergeType type = GetRandomMergeType();
    if (MergeBoardSlot* cell = GetAvailableSlot()) SpawnMergeItem(*cell, type, kTestPartLevel);
}

MergeType MergeBoard::GetRandomMergeType() const {
    // With the board all but full, deal something that merges.
    if (GetEmptySlots().size() <= 1) {
        // Car slots count too, so a level 1 part on the car can decide the kind. With no level 1
        // part anywhere, the choice falls through to the pooler.
        for (const MergeItem* item : GetItems(true)) {
            if (item->level == 1) return item->itemType;
        }
    }
    return MergeItemPooler::instance->GetRandomMergeType();
}

void MergeBoard::SlotsModSaveOP() {
    for (const auto& slot : slots) slot->SaveOP();
    // Comes after the loop because an empty cell deletes its entry in SaveOP, and the waiting
    // reward may be written under that same cell's key.
    SaveWaitingReward();
}

// A player who leaves without fitting a won part finds it on the board, or on the car if the board is full.
void MergeBoard::SaveWaitingReward() const {
    // Once the part has left the reward slot there is nothing more to write here.
    if (!rewardSlot_ || rewardSlot_->IsAvailable()) return;
    const MergeItem& part = *rewardSlot_->assignedMergeItem;
    const MergeBoardSlot* home = GetAvailableSlot();
    if (!home) {
        home = InventoryManager::instance->GetSlot(part.itemType);
        // With no free cell, the part is recorded as fitted: the car's level for its kind changes
        // along with the entry of its car slot.
        PreferenceManager::SetCarModLevel(part.itemType, part.level);
    }
    PreferenceManager::MergeboardSlotSaveOP(home->SlotID(), part.itemType, part.level);
}

void MergeBoard::SlotsModSpawnOP() {
    for (const auto& slot : slots) slot->SpawnOP();
    // Waits until the slots are filled, since it walks the parts they hold.
    UpdateTags();
}

void MergeBoard::UpdateBoard() {
    // During a challenger run the tags, outlines and fever input stay as they are.
    if (ChallengerCarManager::Instance && ChallengerCarManager::Instance->isChallengerActive) return;

    UpdateTags();
    // Only the parts in board cells are cleared here; the car's outline is cleared as a whole on
    // the next line.
    for (const MergeItem* item : GetItems(false)) Outlines::SetItemOutline(*item, Outlines::kNone);
    Outlines::SetPlayerCarOutline(Outlines::kNone);
    InventoryManager::instance->ReadyToMergeControl();
    FeverMode::instance->allowInput = !ChunkGenerator::instance->metalWheelsActive;
}

void MergeBoard::UpdateTags() {
    const CarModifier& car = *PlayerCar().carModifier;
    for (MergeItem* item : GetItems(true)) {
        // A piston is tagged when its level matches the controller's current one. Another part
        // counts as new when it beats the highest income level stored for its kind, and is left
        // alone if the car has no upgrade levels for that kind.
        if (item->IsPiston()) {
            item->SetActiveTag(item->level == MergeController::instance->PistonLevel);
        } else if (car.HasUpgradeLevel(item->itemType)) {
            item->SetNew(item->level > PreferenceManager::GetMaxIncomeModLevel(item->itemType));
        }
    }
}

void MergeBoard::ChallengeModEndOP() {
    MergeController::instance->CancelDrag();
    for (const auto& slot : slots) {
        // TakeMergeItem empties the slot before the piston is destroyed, so the slot does not keep
        // hold of it. A part covered by the piston stays in oldItem until OldItemActiveOP brings
        // it back.
        if (!slot->IsAvailable() && slot->assignedMergeItem->IsPiston()) slot->TakeMergeItem().node().Destroy();
    }
    SetHighlight(nullptr);
}

void MergeBoard::FetchMergeButtonUpgrade() {
    const MergeType dealt = MergeItemPooler::instance->usedMergeItems.at(0);
    // The number is added to currentModLevel rather than replacing it: from level 1, three
    // upgrades lead to level 4.
    const int upgrades = GarageManager::GetMergeButtonUpgrade(dealt, MergeController::maxMergeLevel);
    for (int i = 0; i < upgrades; ++i) UpgradeModButton();
}

void MergeBoard::UpgradeModButton() {
    ++currentModLevel;
    // Level 2 reads the gradient at 0.25, and level 8 reaches 1.
    MergeUI::instance->SetModLevelText(currentModLevel, levelColors.Evaluate(currentModLevel * kColorStepPerLevel));
}

void MergeBoard::UpgradeInventory() {
    for (MergeBoardSlot* slot : GetAllActiveSlots()) {
        const MergeItem& item = *slot->assignedMergeItem;
        // The replacement takes the level that the two-argument overload picks for its kind, not
        // currentModLevel, which only decides who is replaced. Assigning it clears the old part
        // out of the slot.
        if (item.level < currentModLevel) SpawnMergeItem(*slot, item.itemType);
    }
}

void MergeBoard::SetHighlight(const MergeBoardSlot* slot, Color color) {
    // A null slot matches none, so passing it clears every highlight.
    for (MergeBoardSlot* each : slots) each->SetHighlight(each == slot ? color : kClear);
}

void MergeBoard::SetVisibility(bool visible) {
    SetScreen(visible, visible);
}

void MergeBoard::ShowOnlyMoneyCanvas() {
    SetScreen(true, false);
}

// The canvas is switched apart from the board, its camera and the merge canvas, so that money can
// stay on screen without them.
void MergeBoard::SetScreen(bool canvasShown, bool boardShown) {
    MergeUI::instance->SetCanvas(canvasShown);
    MergeUI::instance->SetMergeCanvas(boardShown);
    CamManager::instance->mergeCam->node().SetActive(boardShown);
    board->SetActive(boardShown);
}

void MergeBoard::SetVisibilityForModReward(bool active) {
    // Only the cells are switched off; the car's slots keep their state.
    for (MergeBoardSlot* cell : GetMergeSlots()) cell->node().SetActive(active);
    MergeUI& hud = *MergeUI::instance;
    hud.raceButtonUI->SetActive(active);
    hud.moneyUI->SetActive(active);
    hud.SetActiveDiscard(active);
    ModButtonsManager::instance->SetVisibility(active);
    Board::instance->SetVisibility(active);
}

MergeBoard::Slots MergeBoard::GetMergeSlots() const {
    return Select(slots, [](const MergeBoardSlot& slot) { return !slot.IsSingleSlot(); });
}

MergeBoard::Slots MergeBoard::GetEmptySlots() const {
    // Car slots are included, unlike in GetAvailableSlot, so a free slot here does not mean that a
    // part can be dealt onto the board.
    return Select(slots, [](const MergeBoardSlot& slot) { return slot.IsFree(); });
}

MergeBoard::Slots MergeBoard::GetAllActiveSlots() const {
    return Select(slots, [](const MergeBoardSlot& slot) { return !slot.IsAvailable(); });
}

MergeBoardSlot* MergeBoard::GetAvailableSlot() const {
    return FirstOf(Select(slots, IsFreeCell));
}

MergeBoardSlot* MergeBoard::GetRandomAvailableSlot() const {
    const Slots free = Select(slots, IsFreeCell);
    return free.empty() ? nullptr : Random::Pick(free);
}

MergeBoardSlot* MergeBoard::GetActiveSlot() const {
    return FirstOf(GetAllActiveSlots());
}

MergeBoard::Slots MergeBoard::GetActiveSlots() const {
    Slots occupied = GetAllActiveSlots();
    if (occupied.size() > 2) occupied.resize(2);
    return occupied;
}

std::vector<MergeItem*> MergeBoard::GetItems(bool withSingleSlot) const {
    std::vector<MergeItem*> items;
    for (const MergeBoardSlot* slot : GetAllActiveSlots()) {
        if (withSingleSlot || !slot->IsSingleSlot()) items.push_back(slot->assignedMergeItem);
    }
    return items;
}

int MergeBoard::GetInventoryCount() const {
    return static_cast<int>(GetAllActiveSlots().size());
}

int MergeBoard::GetTotalLevelOnInventory() const {
    int total = 0;
    for (const MergeItem* item : GetItems(true)) total += item->level;
    return total;
}

// Compares levels only, not kinds. If the only match is a cell and a car slot, both at level 3,
// true returns the pair and false returns an empty list; if no levels match, the result is
// nullopt.
std::optional<MergeBoard::Slots> MergeBoard::GetSameLevelSlots(bool withTheSingleSlot) const {
    std::optional<Slots> answer;
    const Slots occupied = GetAllActiveSlots();
    for (MergeBoardSlot* a : occupied) {
        for (MergeBoardSlot* b : occupied) {
            if (a == b || a->assignedMergeItem->level != b->assignedMergeItem->level) continue;
            if (withTheSingleSlot || (!a->IsSingleSlot() && !b->IsSingleSlot())) return Slots{a, b};
            // Remembers that a pair was found but ruled out, while the search goes on for one made
            // of two cells.
            answer.emplace();
        }
    }
    return answer;
}

MergeItem* MergeBoard::GetMaxItemOnBoard() const {
    const std::vector<MergeItem*> items = GetItems(false);
    // The maximum of an empty range is undefined, hence the check. Among equals the first in slot
    // order wins.
    return items.empty() ? nullptr : std::ranges::max(items, {}, &MergeItem::level);
}

int MergeBoard::GetMaxLevelOnBoard() const {
    const MergeItem* best = GetMaxItemOnBoard();
    return best ? best->level : 0;
}

int MergeBoard::GetTotalMergeableLevelOnInventory() const {
    std::vector<int> levels;
    for (const MergeItem* item : GetItems(false)) levels.push_back(item->level);
    // Levels 1, 1 and 2 give 3: the two 1s make a second 2, and the two 2s make a 3.
    return levels.empty() ? 0 : std::ranges::max(GetMergedLevelsOnInventory(levels));
}

// Works on its own copy and merges equal pairs until all the levels differ. The result is in no
// particular order, as merged levels go to the back.
std::vector<int> MergeBoard::GetMergedLevelsOnInventory(std::vector<int> allLevels) {
    const auto hasTwin = [&](int level) { return std::ranges::count(allLevels, level) > 1; };
    for (int pass = 0; pass < kMostMergePasses; ++pass) {
        const auto first = std::ranges::find_if(allLevels, hasTwin);
        if (first == allLevels.end()) return allLevels;
        // Copied first, because erasing invalidates the iterator and the twin still has to be
        // found by value.
        const int level = *first;
        allLevels.erase(first);
        allLevels.erase(std::ranges::find(allLevels, level));
        allLevels.push_back(level + 1);
    }
    Log::Info("CANNOT COMPUTE BUG DETECTED");
    return allLevels;
}

}  // namespace vantorq
