#include "merge/MergeController.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "frame/ads/ADManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/effects/FXManager.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/settings/HapticManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/board/BoardPointer.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/InventorySlot.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/car/CarModifier.h"
#include "merge/hud/MergeUI.h"
#include "merge/hud/ModButtonsManager.h"
#include "merge/visuals/Mod.h"
#include "merge/visuals/ModInfoRenderer.h"
#include "merge/visuals/NewItemEffect.h"
#include "merge/visuals/Outlines.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/traffic/IdleTrafficCarsManager.h"
#include "meta/wheel/SpinManager.h"
#include "race/drive/PlayerController.h"
#include "race/flow/RaceDifficultyManager.h"
#include "screens/hints/ObjectiveManager.h"
#include "screens/popups/IGMManager.h"
#include "screens/popups/InGameReward.h"
#include "screens/tutorial/HandAnimator.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

/// A bonus part is this many levels above a bought one.
constexpr int kBonusLevels = 5;
/// The tutorial's gate on merging and fitting holds up to this displayed level.
constexpr int kLastTutorialLevel = 2;
constexpr float kCantEquipSeconds = 2;
constexpr float kNewItemEffectHeight = 4;
constexpr Color kHoverGlow = Rgb(0xb8f3ff);

constexpr float kPistonExtraSpeed = 40;
constexpr float kSetbackSecondsPerPistonLevel = 0.9f;
constexpr float kShiftEffectSeconds = 2;
constexpr float kShiftHaptic = 0.5f;

MergeBoard& TheBoard() {
    return *MergeBoard::instance;
}

CarModifier& Car() {
    return *Main::instance->playerController->carModifier;
}

MergeBoardSlot& CarSlotFor(const MergeItem& item) {
    return *InventoryManager::instance->GetSlot(item.itemType);
}

int LevelIn(const MergeBoardSlot& slot) {
    return slot.IsAvailable() ? 0 : slot.assignedMergeItem->level;
}

void RateRace() {
    RaceDifficultyManager::instance->CalculateDifficulty(Car().TotalScore());
}

/// The car's speed and the levels on sale both follow what is fitted.
void FollowFittedParts() {
    Main::instance->playerController->UpdateModSpeed(static_cast<float>(Car().TotalScore()));
    ModButtonsManager::instance->ButtonsUIupdate();
}

void PlayFitFeedback() {
    HapticManager::Haptic(HapticType::MediumImpact);
    SoundManager::Play(SoundFX::Assemble);
}

/// The first bubble is free; each later one costs a video.
void OpenBubble(MergeBoardSlot& slot) {
    if (PreferenceManager::GetFreeBubble()) {
        slot.SetModLockActive(false);
        ADManager::instance->BubbleReset();
        PreferenceManager::SetFreeBuble(false);
    } else if (ADManager::IsAdReady()) {
        ADManager::instance->OnBubbleModAdClicked(slot);
    }
}

}  // namespace

void MergeController::Awake() {
    instance = this;
    IsMerging = false;
    modLevelModifier = Main::instance->modLevelModifier;
}

void MergeController::Update() {
    if (allowInput && Input::PointerPressed()) OnClick();
    if (allowInput && Input::PointerHeld() && draggedItem_) OnDrag();
    if (Input::PointerReleased()) OnClickRelease();
}

MergeItem* MergeController::DraggedItem() const {
    return draggedItem_;
}

bool MergeController::CanMerge(const MergeBoardSlot* a, const MergeBoardSlot* b) {
    if (!a || !b || a->IsAvailable() || b->IsAvailable()) return false;
    const MergeItem& first = *a->assignedMergeItem;
    const MergeItem& second = *b->assignedMergeItem;
    return first.itemType == second.itemType && first.level == second.level && first.level != maxMergeLevel &&
           first.isLockMod == second.isLockMod;
}

bool MergeController::CanPlaceMerge() const {
    if (draggedItem_->IsPiston()) return !SecondDragMode && PistonLevel < draggedItem_->level;
    return Car().GetActiveLevel(draggedItem_->itemType) < draggedItem_->level;
}

bool MergeController::IsTutorialGateOn() const {
    return onPlaceLevel != 0 && PreferenceManager::GetFakeLevel() <= kLastTutorialLevel;
}

// The drag

void MergeController::OnClick() {
    // A panel that covers the board takes the press.
    if (UIManager::IsPointerOverUI()) return;
    MergeBoardSlot* slot = BoardPointer::Slot(PreferenceManager::GetFakeLevel() != 1);
    if (!slot || slot->IsAvailable()) return;
    if (slot->HoldsBubble()) return OpenBubble(*slot);
    if (slot->allowDrag) Lift(*slot);
}

void MergeController::Lift(MergeBoardSlot& slot) {
    InventoryManager::instance->SetColliderEnabled(MergeType::None, true, true);
    IsMerging = true;
    draggedSlot_ = slot;
    draggedItem_ = slot.assignedMergeItem;

    MergeItem& item = *draggedItem_;
    item.StopMoving();
    item.SetUIFront(true);
    if (auto* carSlot = slot.node().Get<InventorySlot>()) {
        item.currentSlot = slot;
        item.node().SetParent(nullptr);
        carSlot->ResetTransformProps();
    }
    for (const MergeItem* twin : GetBoardItems(item.itemType, item.level)) {
        if (twin != &item) Outlines::SetItemOutline(*twin, Outlines::kTwin);
    }
    CheckDraggable();
    SoundManager::Play(SoundFX::Tap);
}

void MergeController::OnDrag() {
    if (const auto point = BoardPointer::DragPoint()) draggedItem_->node().SetPosition(*point);

    const MergeBoardSlot* target = BoardPointer::Slot(mergeOnCarSlot);
    TheBoard().SetHighlight(target, kHoverGlow);
    if (!target) {
        CheckDraggable();
    } else if (target->IsAvailable() || target == draggedSlot_) {
        Outlines::SetItemOutline(*draggedItem_, Outlines::kHeld);
    } else {
        const bool merges = CanMerge(target, draggedSlot_);
        Outlines::SetItemOutline(*draggedItem_, merges ? Outlines::kAccepted : Outlines::kRefused);
    }
    MergeUI::instance->ChangeDiscardSprite(BoardPointer::IsOverBin());
}

void MergeController::CheckDraggable() {
    const bool fits = CanPlaceMerge();
    const OutlineStyle verdict = fits ? Outlines::kAccepted : Outlines::kRefused;
    Outlines::SetPlayerCarOutline(fits ? Outlines::kWillingCar : Outlines::kNone);
    Outlines::SetItemOutline(*draggedItem_, BoardPointer::IsOverCar() ? verdict : Outlines::kHeld);
}

void MergeController::OnClickRelease() {
    InventoryManager::instance->SetColliderEnabled(MergeType::None, true, true);
    IsMerging = false;
    if (draggedItem_ && !Drop(BoardPointer::Slot(mergeOnCarSlot))) return;

    TheBoard().SlotsModSaveOP();
    TheBoard().UpdateBoard();
    RateRace();
}

void MergeController::CancelDrag() {
    if (!draggedItem_) return;
    draggedItem_->ResetTransform(draggedItem_->IsPiston());
    ClearDraggedProperties();
}

void MergeController::ClearDraggedProperties() {
    draggedItem_->SetUIFront(false);
    Outlines::Set(draggedItem_->node(), Outlines::kNone);
    for (const MergeItem* item : GetBoardItems()) Outlines::SetItemOutline(*item, Outlines::kNone);
    Outlines::SetPlayerCarOutline(Outlines::kNone);
    TheBoard().SetHighlight(nullptr);
    MergeUI::instance->ChangeDiscardSprite(false);
    draggedItem_ = nullptr;
    draggedSlot_ = nullptr;
}

// The drop

bool MergeController::Drop(MergeBoardSlot* target) {
    const bool fromCar = draggedSlot_->IsSingleSlot();
    bool settled = true;
    if (!target && BoardPointer::IsOverCar()) {
        OnPlaceMerge();
    } else if (!target || target == draggedSlot_) {
        if (BoardPointer::IsOverBin()) OnDiscard();
    } else if (target->IsSingleSlot()) {
        settled = fromCar ? !target->IsAvailable() : DropOnCarSlot(*target);
    } else if (target->IsAvailable()) {
        MoveTo(*target);
    } else if (!fromCar) {
        OnMerge(*target);
    }
    // A part that nothing has taken goes back to where it came from.
    CancelDrag();
    return settled;
}

bool MergeController::DropOnCarSlot(const MergeBoardSlot& target) {
    const MergeItem& item = *draggedItem_;
    const bool tooEarly = item.level < onPlaceLevel;
    if (item.IsPiston()) return !(tooEarly && target.IsAvailable());

    // Whichever slot was aimed at, the part goes into that of its own kind.
    MergeBoardSlot& carSlot = CarSlotFor(item);
    if (target.IsAvailable()) {
        if (!tooEarly && carSlot.IsAvailable()) FitPart(carSlot, true);
        return !tooEarly;
    }
    const bool tooLow = item.level <= LevelIn(carSlot);
    if (tooLow && (!tooEarly || item.level <= LevelIn(target))) ShowCantEquip();
    if (tooLow || tooEarly) return false;
    FitPart(carSlot, true);
    return true;
}

void MergeController::ShowCantEquip() const {
    const MergeType type = draggedItem_->itemType;
    ObjectiveManager::instance->PrintCantEquip(UIZone::Car, Car().GetActiveLevel(type), draggedItem_->level,
                                               kCantEquipSeconds);
    if (Car().mInfoRenderer) Car().mInfoRenderer->PlayAnim(type, false);
}

void MergeController::MoveTo(MergeBoardSlot& cell) {
    if (IsDraggingFittedPart()) {
        ModLevelOP();
        TakeOff();
    }
    cell.AssignMergeItem(draggedSlot_->TakeMergeItem());
    ClearDraggedProperties();
    SoundManager::Play(SoundFX::Pop);
}

void MergeController::OnDiscard() {
    if (IsDraggingFittedPart()) TakeOff();
    draggedSlot_->ClearSlot();
    ClearDraggedProperties();
    SoundManager::Play(SoundFX::Brick);
}

bool MergeController::IsDraggingFittedPart() const {
    return draggedSlot_->IsSingleSlot() && !draggedItem_->IsPiston();
}

void MergeController::TakeOff() {
    Car().DeActiveMod(draggedItem_->itemType);
    FollowFittedParts();
}

void MergeController::OnMerge(MergeBoardSlot& slot) {
    if (!CanMerge(&slot, draggedSlot_)) return;
    const MergeType type = draggedItem_->itemType;
    const int level = draggedItem_->level;
    if (IsTutorialGateOn() && level >= onPlaceLevel) return Log::Info("MERGE : {}", onPlaceLevel);

    const bool wasTopPair = level == GetBubbleLevel(type);
    draggedSlot_->ClearSlot();
    ClearDraggedProperties();
    slot.ClearSlot();
    TheBoard().SpawnMergeItem(slot, type, level + 1);

    const MergeItem& merged = *slot.assignedMergeItem;
    Celebrate(merged);
    if (merged.IsPiston()) {
        OnPistonMerge(merged);
    } else if (wasTopPair && PreferenceManager::GetFakeLevel() >= ADManager::instance->rvBubble_appearLevel) {
        SpawnLockMod(merged);
    }
}

void MergeController::Celebrate(const MergeItem& merged) const {
    if (Mod* look = merged.node().Get<Mod>()) look->CallHighlightOP();
    if (PreferenceManager::IsNewItem(fmt::format("{}{}", EnumName(merged.itemType), merged.level))) {
        Node& effect = Instantiate(MergeEffect, merged.node().Position() + kUp * kNewItemEffectHeight, kNoRotation);
        effect.Get<NewItemEffect>()->ActiveOP(merged.node());
    }
    HapticManager::Haptic(HapticType::LightImpact);
    SoundManager::Play(SoundFX::Merge);
}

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
    if (returnOldPart && !wasReward) TheBoard().SpawnMergeItem(source, type, oldLevel, &carSlot);

    OnUpgradePurchase(*carSlot.assignedMergeItem);
    FollowFittedParts();
    PlayFitFeedback();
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

// Purchases

int MergeController::BonusPartLevel(MergeType type) {
    return std::min(PreferenceManager::GetPlayerModLevel(type) + kBonusLevels, TheBoard().maxAllowedMergeLevel);
}

void MergeController::OnItemPurchase(MergeType type, bool adActive, int level) {
    MergeBoardSlot* cell = TheBoard().GetAvailableSlot();
    if (!cell) return;

    const bool challenge = Main::instance->ChallengerMod;
    if (type == MergeType::None) type = challenge ? MergeType::Piston : UsedMergeType;
    if (level != 0) {
        TheBoard().SpawnMergeItem(*cell, type, BonusPartLevel(type));
    } else {
        TheBoard().SpawnMergeItem(*cell, type);
    }

    if (!challenge) {
        MoneyManager& wallet = *MoneyManager::instance;
        if (!adActive) wallet.SpendMoney(PurchaseType::Mod);
        PreferenceManager::SetMoney(wallet.money);
        wallet.PrefsOP();
        if (type != MergeType::Piston) TheBoard().SlotsModSaveOP();
    }
    TheBoard().UpdateBoard();
}

void MergeController::OnStartRace() {
    Main::EnterRacePhase();
}

std::vector<MergeItem*> MergeController::GetBoardItems() const {
    return TheBoard().GetItems(true);
}

std::vector<MergeItem*> MergeController::GetBoardItems(MergeType type, int level) const {
    std::vector<MergeItem*> items = GetBoardItems();
    std::erase_if(items, [&](const MergeItem* item) { return item->itemType != type || item->level != level; });
    return items;
}

int MergeController::GetMaxModLevelInBoard() const {
    int highest = 0;
    for (const MergeItem* item : GetBoardItems()) highest = std::max(highest, item->level);
    Log::Info("{}", highest);
    return highest;
}

// Bubbles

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
    if (offers.rvBubble_spawnChance * 100 < static_cast<float>(Random::Range(0, 100))) return;

    if (MergeBoardSlot* cell = TheBoard().GetRandomAvailableSlot()) {
        TheBoard().SpawnMergeItem(*cell, lockItem.itemType, lockItem.level);
        cell->SetModLockActive(true);
    }
}

// Pistons

void MergeController::ChallengeModActiveOP() {
    CancelDrag();
    for (MergeBoardSlot* slot : Scene::FindAll<MergeBoardSlot>()) TheBoard().SpawnMergeItem(*slot, MergeType::Piston);
}

void MergeController::PistonSpawnerOP() {
    for (MergeBoardSlot* slot : Scene::FindAll<MergeBoardSlot>()) {
        if (slot->IsAvailable()) TheBoard().SpawnMergeItem(*slot, MergeType::Piston);
    }
}

void MergeController::OldItemsActiveOP() {
    for (MergeBoardSlot* slot : Scene::FindAll<MergeBoardSlot>(Search::IncludeInactive)) slot->OldItemActiveOP();
    TheBoard().SlotsModSaveOP();
}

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

void MergeController::ActivatePiston(int level) {
    PistonLevel = level;
    Car().ActivateMod(MergeType::Piston, level, {.playChargeAnim = true, .playFX = true, .updateStatLabel = true});
}

}  // namespace vantorq
