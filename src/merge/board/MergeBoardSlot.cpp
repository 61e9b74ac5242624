/*
 * Holds one part and looks after everything that happens to it in its place: seating, flying in,
 * being covered by a piston, being caught in a bubble, and saving. Parts enter through
 * AssignMergeItem and leave through TakeMergeItem, which both refresh the car slot's icon;
 * ClearSlot builds on the latter to return the part to the pool. A slot can also stand for a saved
 * part that could not be made, through keptType_ and keptLevel_, which SaveOP writes back
 * unchanged.
 */
#include "merge/board/MergeBoardSlot.h"

#include "engine/animation/Tween.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "frame/ads/ADManager.h"
#include "frame/ads/AdStatus.h"
#include "frame/effects/FXManager.h"
#include "frame/shared/Layers.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/PartKinds.h"
#include "merge/board/Board.h"
#include "merge/board/InventorySlot.h"
#include "merge/board/LockModUI.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeItem.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/visuals/Outlines.h"

namespace vantorq {
namespace {

constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightHeight = 2;
constexpr float kSomersaultSeconds = 0.85f;
constexpr Vec3 kSomersault{720, 0, 0};
constexpr float kDustSeconds = 2;

constexpr float kBubbleShrinkSeconds = 0.5f;
constexpr float kBubbleBurstSeconds = 4;
constexpr float kChainDegreesPerSecond = 20;

void ShrinkAndHide(Node& node) {
    // The node is captured by reference, so it must outlive the shrink.
    Tween::Scale(node, 0, kBubbleShrinkSeconds).OnComplete([&node] { node.SetActive(false); });
}

void ShowAtFullSize(Node& node, bool shown) {
    // Stops a shrink left over from the last bubble, which would otherwise carry on and hide the
    // node again.
    Tween::StopAll(node);
    node.SetScale(1);
    node.SetActive(shown);
}

}  // namespace

bool MergeBoardSlot::IsSingleSlot() const {
    return node().Get<InventorySlot>() != nullptr;
}

bool MergeBoardSlot::HoldsBubble() const {
    return assignedMergeItem && assignedMergeItem->isLockMod;
}

void MergeBoardSlot::AssignMergeItem(MergeItem& mergeItem, const MergeBoardSlot* draggedSlot) {
    // The covered part is moved to oldItem first, so the ClearSlot below finds the slot empty and
    // does not send it to the pool. A piston placed on a piston skips this, and the lower one is
    // released.
    if (assignedMergeItem && mergeItem.IsPiston() && !assignedMergeItem->IsPiston()) {
        oldItem = TakeMergeItem();
        oldItem->node().SetActive(false);
    }
    ClearSlot();

    // A piston only covers what the slot stands for.
    if (!mergeItem.IsPiston()) keptLevel_ = 0;
    assignedMergeItem = mergeItem;
    // A part coming back from oldItem was hidden while the piston covered it.
    mergeItem.node().SetActive(true);
    mergeItem.SetParent(&node());
    mergeItem.ResetTransform(mergeItem.IsPiston());
    Outlines::Set(mergeItem.node(), Outlines::kNone);
    // Comes after ResetTransform, which works out the seat to land on and would stop the flight's
    // tweens if it ran later.
    if (draggedSlot) FlyIn(mergeItem, draggedSlot->node().Position());
    RefreshIcon();
}

void MergeBoardSlot::FlyIn(MergeItem& item, Vec3 from) {
    Node& part = item.node();
    // Read before the part is moved to its starting point, as this is where the jump has to end.
    const Vec3 seat = part.Position();
    part.SetPosition(from);
    Tween::RotateBy(part, kSomersault, kSomersaultSeconds);
    Tween::Jump(part, seat, kFlightHeight, 1, kFlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([&item, landing = node().Position()] {
            FXManager::PlayFX(FX::MergeBoardItemDustEffect, landing, kDustSeconds);
            item.PopUp();
        });
}

MergeItem& MergeBoardSlot::TakeMergeItem() {
    // The slot must hold a part. It is emptied before the icon is refreshed, so the icon sees it
    // as free.
    MergeItem& item = *std::exchange(assignedMergeItem, nullptr);
    RefreshIcon();
    return item;
}

void MergeBoardSlot::ClearSlot() {
    if (IsAvailable()) return;
    MergeItem& item = TakeMergeItem();
    if (item.isLockMod) {
        EndBubble(item);
    } else {
        MergeItemPooler::instance->Release(item);
    }
}

void MergeBoardSlot::OldItemActiveOP() {
    if (assignedMergeItem && assignedMergeItem->IsPiston()) ClearSlot();
    // oldItem is emptied before the part is assigned, so the slot never holds it in both places.
    if (oldItem) AssignMergeItem(*std::exchange(oldItem, nullptr));
}

void MergeBoardSlot::RefreshIcon() {
    if (auto* carSlot = node().Get<InventorySlot>()) carSlot->IconController();
}

void MergeBoardSlot::SaveOP() {
    if (!Board::instance->node().IsActiveInHierarchy()) return;
    // During a challenge the keys go on telling what lies under the pistons.
    if (oldItem || (assignedMergeItem && assignedMergeItem->IsPiston())) return;

    const bool holdsPart = !IsAvailable() && !HoldsBubble();
    // A bubble is not saved: a cell holding one loses its entry unless it still stands for a kept
    // part.
    const bool full = holdsPart || keptLevel_ != 0;
    if (holdsPart) {
        PreferenceManager::MergeboardSlotSaveOP(SlotID(), assignedMergeItem->itemType, assignedMergeItem->level);
    } else if (full) {
        PreferenceManager::MergeboardSlotSaveOP(SlotID(), keptType_, keptLevel_);
    } else {
        PreferenceManager::MergeboardSlotDeleteOP(SlotID());
    }
    PreferenceManager::MergeboardSlotSetFull(SlotID(), full);
}

void MergeBoardSlot::SpawnOP() {
    // The first level always begins with an empty board.
    if (!IsSingleSlot() && PreferenceManager::GetFakeLevel() <= 1) return;
    if (!PreferenceManager::MergeboardSlotGetFull(SlotID())) return;

    const MergeType type = PreferenceManager::MergeboardSlotGetType(SlotID());
    // An entry with a kind outside kPartKinds is ignored.
    if (std::ranges::find(kPartKinds, type) == kPartKinds.end()) return;
    const int level =
        std::clamp(PreferenceManager::MergeboardSlotGetLevel(SlotID()), 0, MergeController::maxMergeLevel);
    // A part that cannot be made is kept by kind and level instead. Level 0 is left out, because
    // it also yields null and means that nothing is kept.
    if (level != 0 && !MergeBoard::instance->SpawnMergeItem(*this, type, level)) KeepPart(type, level);
}

void MergeBoardSlot::KeepPart(MergeType type, int level) {
    Log::Info("---- {} KEEPS ITS {} OF LEVEL {} FOR A GAME THAT CAN MAKE IT ----", SlotID(), EnumName(type), level);
    keptType_ = type;
    keptLevel_ = level;
}

void MergeBoardSlot::SetModLockActive(bool active) {
    if (!adStatus || IsAvailable()) return;
    MergeItem& item = *assignedMergeItem;
    // SaveOP goes by this flag through HoldsBubble, so it has to be right before any save below.
    item.isLockMod = active;
    // Done in both directions, so the bar and chain start from the slot's node before they are
    // shown or hung on the part again.
    UndressBubble();
    ShowAtFullSize(adStatus->node(), !PreferenceManager::GetFreeBubble());
    ShowAtFullSize(lockModUI->node(), active);
    ShowAtFullSize(*chainParticle, active);
    if (active) return DressBubble(item);

    item.PopUp();
    FXManager::PlayFX(FX::ConfettiExplosion, item.node().Position(), kBubbleBurstSeconds);
    FXManager::PlayFX(FX::BubbleModEffect, item.node().Position(), kBubbleBurstSeconds);
    // With the flag now off, the freed part is saved like any other.
    MergeBoard::instance->SlotsModSaveOP();
}

void MergeBoardSlot::DressBubble(MergeItem& item) {
    adStatus->SetStatus(ADManager::IsAdReady());
    // Also resets the bar's local pose, while the bar still hangs on the slot; only then does it
    // move to the part.
    lockModUI->CallSetTimerOnRV();
    chainParticle->SetLocalPosition({});
    lockModUI->node().SetParent(&item.node());
    chainParticle->SetParent(&item.node());
}

// Brings the bar and chain back under the slot, so that they do not leave with the part when it
// goes to the pool.
void MergeBoardSlot::UndressBubble() {
    lockModUI->StopTimer();
    lockModUI->node().SetParent(&node());
    chainParticle->SetParent(&node());
}

// ClearSlot has already emptied the slot, so the save at the end records no part, and a new one
// can move in while this one shrinks.
void MergeBoardSlot::EndBubble(MergeItem& item) {
    UndressBubble();
    Log::Info("RESETTING BUBBLE TIMER --- --- --- --- ---");
    ADManager::instance->BubbleReset();

    // Ends any pop or tween still running, which would fight the shrink over the scale.
    item.StopMoving();
    item.node().SetParent(&MergeItemPooler::instance->PoolParent());
    // The part is released only after it has shrunk, so the pool cannot hand it out half way
    // through.
    Tween::Scale(item.node(), 0, kBubbleShrinkSeconds).OnComplete([&item] {
        MergeItemPooler::instance->Release(item);
    });
    ShrinkAndHide(lockModUI->node());
    ShrinkAndHide(*chainParticle);
    ShrinkAndHide(adStatus->node());
    MergeBoard::instance->SlotsModSaveOP();
}

void MergeBoardSlot::LockModPopUpEffect() {
    // Read before the scale is zeroed, as the tween has to grow back to it.
    const Vec3 size = node().Scale();
    node().SetScale(0);
    Tween::Scale(node(), size, 1);
}

void MergeBoardSlot::ChainParticleController() {
    if (!chainParticle || !chainParticle->IsActiveInHierarchy()) return;
    chainParticle->Rotate(kUp * (kChainDegreesPerSecond * Time::Delta()));
}

void MergeBoardSlot::SetHighlight(Color color) {
    if (!highlight) return;
    highlight->material().color = color;
    // A fully transparent colour switches the renderer off.
    highlight->SetEnabled(color.a > 0);
}

void MergeBoardSlot::SetVisibility(bool active, bool allIn) {
    const auto* carSlot = node().Get<InventorySlot>();
    if (!carSlot) return node().SetScale(active ? 1.f : 0.f);
    // With allIn, `active` alone decides. Otherwise the tires slot is shown even when `active` is
    // false, while the rest need both `active` and an unlocked kind. Hiding sets the scale to 0
    // and leaves the node active.
    const bool shown = allIn ? active : carSlot->type == MergeType::Tires || (active && IsPartUnlocked(carSlot->type));
    node().SetScale(shown ? defaultScale_ : Vec3(0));
}

void MergeBoardSlot::ReadyToMergeControl() {
    const auto sharesLevel = [this](const MergeItem* item) { return item->level == assignedMergeItem->level; };
    // The empty test must come first, since sharesLevel reads the assigned part.
    readyToMerge = !IsAvailable() && std::ranges::any_of(MergeBoard::instance->GetItems(false), sharesLevel);
}

void MergeBoardSlot::MergeItemLayerChanger() {
    if (assignedMergeItem)
        assignedMergeItem->node().SetLayer(IsSingleSlot() ? Layers::kSingleSlot : Layers::kMergeBoard);
}

}  // namespace vantorq
