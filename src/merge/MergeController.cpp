/*
 * Each frame, Update turns the pointer's state into the stages of one drag: OnClick finds the
 * pressed slot and Lift takes hold of its part, OnDrag moves it and colours the outlines, and
 * OnClickRelease passes it to Drop. Drop chooses the outcome from what lies under the pointer. An
 * outcome that takes the part clears `draggedItem_`; if that is still set afterwards, the part was
 * refused and CancelDrag sends it back. `draggedItem_` and `draggedSlot_` are set and cleared
 * together.
 */
#include "merge/MergeController.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "frame/ads/ADManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/board/BoardPointer.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/InventorySlot.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/car/CarModifier.h"
#include "merge/controller/MergeSteps.h"
#include "merge/hud/MergeUI.h"
#include "merge/visuals/ModInfoRenderer.h"
#include "merge/visuals/Outlines.h"
#include "screens/hints/ObjectiveManager.h"

namespace vantorq {

using namespace merge_steps;

namespace {

/// The tutorial's gate on merging and fitting holds up to this displayed level.
constexpr int kLastTutorialLevel = 2;
constexpr float kCantEquipSeconds = 2;
constexpr Color kHoverGlow = Rgb(0xb8f3ff);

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

// IsMerging is static and outlives the component, so a drag that was cut off must not carry over.
void MergeController::Awake() {
    instance = this;
    IsMerging = false;
    modLevelModifier = Main::instance->modLevelModifier;
}

// The order lets a part that is lifted in this frame also follow the pointer in it. The release
// ignores `allowInput`, so a drag still ends when input is switched off halfway.
void MergeController::Update() {
    if (allowInput && Input::PointerPressed()) OnClick();
    if (allowInput && Input::PointerHeld() && draggedItem_) OnDrag();
    if (Input::PointerReleased()) OnClickRelease();
}

MergeItem* MergeController::DraggedItem() const {
    return draggedItem_;
}

// Kind, level and lock state must all match: two parts of level 47 merge, two of level 48 do not.
// A filled slot compared with itself can pass, so OnDrag and Drop rule out the dragged part's own
// slot first.
bool MergeController::CanMerge(const MergeBoardSlot* a, const MergeBoardSlot* b) {
    if (!a || !b || a->IsAvailable() || b->IsAvailable()) return false;
    const MergeItem& first = *a->assignedMergeItem;
    const MergeItem& second = *b->assignedMergeItem;
    return first.itemType == second.itemType && first.level == second.level && first.level != maxMergeLevel &&
           first.isLockMod == second.isLockMod;
}

// Needs a dragged part. The part must be strictly better than what the car has: with level 5
// fitted, another 5 is refused and a 6 is accepted.
bool MergeController::CanPlaceMerge() const {
    if (draggedItem_->IsPiston()) return !SecondDragMode && PistonLevel < draggedItem_->level;
    return Car().GetActiveLevel(draggedItem_->itemType) < draggedItem_->level;
}

// Both conditions count: an `onPlaceLevel` that is still set no longer gates anything once the
// displayed level is 3.
bool MergeController::IsTutorialGateOn() const {
    return onPlaceLevel != 0 && PreferenceManager::GetFakeLevel() <= kLastTutorialLevel;
}

void MergeController::OnClick() {
    // A panel that covers the board takes the press.
    if (UIManager::IsPointerOverUI()) return;
    MergeBoardSlot* slot = BoardPointer::Slot(PreferenceManager::GetFakeLevel() != 1);
    if (!slot || slot->IsAvailable()) return;
    // This comes before the `allowDrag` test, so a bubble can be opened even in a slot whose part
    // cannot be dragged.
    if (slot->HoldsBubble()) return OpenBubble(*slot);
    if (slot->allowDrag) Lift(*slot);
}

void MergeController::Lift(MergeBoardSlot& slot) {
    InventoryManager::instance->SetColliderEnabled(MergeType::None, true, true);
    IsMerging = true;
    draggedSlot_ = slot;
    // The slot keeps its part during the drag. MoveTo takes it out only when a cell accepts it, so
    // a cancelled drag has nothing to put back into the slot.
    draggedItem_ = slot.assignedMergeItem;

    MergeItem& item = *draggedItem_;
    item.StopMoving();
    item.SetUIFront(true);
    if (auto* carSlot = slot.node().Get<InventorySlot>()) {
        item.currentSlot = slot;
        // A part from the car leaves the slot's node before it gets its dragging pose, so that the
        // slot's own transform no longer affects it.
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
    // Where the ray hits nothing, the part stays at its last position.
    if (const auto point = BoardPointer::DragPoint()) draggedItem_->node().SetPosition(*point);

    const MergeBoardSlot* target = BoardPointer::Slot(mergeOnCarSlot);
    TheBoard().SetHighlight(target, kHoverGlow);
    if (!target) {
        CheckDraggable();
    } else if (target->IsFree() || target == draggedSlot_) {
        Outlines::SetItemOutline(*draggedItem_, Outlines::kHeld);
    } else {
        const bool merges = CanMerge(target, draggedSlot_);
        Outlines::SetItemOutline(*draggedItem_, merges ? Outlines::kAccepted : Outlines::kRefused);
    }
    MergeUI::instance->ChangeDiscardSprite(BoardPointer::IsOverBin());
}

// The car glows for as long as the part would fit, wherever the pointer is. The part's own outline
// gives the verdict only while it is over the car.
void MergeController::CheckDraggable() {
    const bool fits = CanPlaceMerge();
    const OutlineStyle verdict = fits ? Outlines::kAccepted : Outlines::kRefused;
    Outlines::SetPlayerCarOutline(fits ? Outlines::kWillingCar : Outlines::kNone);
    Outlines::SetItemOutline(*draggedItem_, BoardPointer::IsOverCar() ? verdict : Outlines::kHeld);
}

void MergeController::OnClickRelease() {
    InventoryManager::instance->SetColliderEnabled(MergeType::None, true, true);
    IsMerging = false;
    // A release without a drag skips Drop and still saves and updates the board. With a drag, a
    // false from Drop leaves all of that out.
    if (draggedItem_ && !Drop(BoardPointer::Slot(mergeOnCarSlot))) return;

    TheBoard().SlotsModSaveOP();
    TheBoard().UpdateBoard();
    RateRace();
}

void MergeController::CancelDrag() {
    // Drop calls this after every outcome, so it must do nothing once the part has been taken.
    if (!draggedItem_) return;
    draggedItem_->ResetTransform(draggedItem_->IsPiston());
    ClearDraggedProperties();
}

// Needs a dragged part, as it is read before the null is stored. The outlines of all parts are
// reset because Lift also marked the twins.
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
        // From one car slot to another nothing moves, and the part returns to its own slot. Only
        // the result differs: an empty target gives false.
        settled = fromCar ? !target->IsAvailable() : DropOnCarSlot(*target);
    } else if (target->IsFree()) {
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
    // Outside the tutorial `onPlaceLevel` is 0, so no part is too early.
    const bool tooEarly = item.level < onPlaceLevel;
    // Pistons are not fitted by way of a slot; they go back, and only the result is decided here.
    if (item.IsPiston()) return !(tooEarly && target.IsAvailable());

    // Whichever slot was aimed at, the part goes into that of its own kind.
    MergeBoardSlot& carSlot = CarSlotFor(item);
    if (target.IsFree()) {
        // The aimed-at slot can be free while the part's own is filled. Then nothing is fitted,
        // and the part goes back although the result is true.
        if (!tooEarly && carSlot.IsFree()) FitPart(carSlot, true);
        return !tooEarly;
    }
    const bool tooLow = item.level <= LevelIn(carSlot);
    // A part that is also too early gets the message only if it fails to beat the aimed-at slot as
    // well. With `onPlaceLevel` 4, a level 2 part, its own slot at 2 and the target at 1, it is
    // refused silently.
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
    // This has to run while the dragged part and slot are still set, since ClearDraggedProperties
    // sets both to null.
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

// A piston can lie in a car slot too, but it is no fitted part, so removing it must not take
// anything off the car.
bool MergeController::IsDraggingFittedPart() const {
    return draggedSlot_->IsSingleSlot() && !draggedItem_->IsPiston();
}

void MergeController::OnStartRace() {
    Main::EnterRacePhase();
}

std::vector<MergeItem*> MergeController::GetBoardItems() const {
    return TheBoard().GetItems(true);
}

std::vector<MergeItem*> MergeController::GetBoardItems(MergeType type, int level) const {
    std::vector<MergeItem*> items = GetBoardItems();
    // Erases what does not match from a copy of the list; the board is unaffected.
    std::erase_if(items, [&](const MergeItem* item) { return item->itemType != type || item->level != level; });
    return items;
}

// Parts on the car count as well. The result is 0 when there are no parts.
int MergeController::GetMaxModLevelInBoard() const {
    int highest = 0;
    for (const MergeItem* item : GetBoardItems()) highest = std::max(highest, item->level);
    Log::Info("{}", highest);
    return highest;
}

}  // namespace vantorq
