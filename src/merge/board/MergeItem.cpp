/*
 * Seats a part in its slot and animates its size. SetParent decides which slot the part belongs
 * to, and the resting height and scale follow from that, so it has to run before ResetTransform
 * places the part. Pops and tweens both change the node's scale, so StopMoving ends them together
 * and restores the resting size.
 */
#include "merge/board/MergeItem.h"

#include <string>

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frame/shared/CurveManager.h"
#include "frame/shared/Helper.h"
#include "frame/shared/Tags.h"
#include "merge/board/MergeBoardSlot.h"

namespace vantorq {
namespace {

/// A part sinks into a cell and stands proud of a car slot.
constexpr float kSeatDepth = 0.3f;
constexpr float kPopSeconds = 0.2f;
constexpr Vec3 kPopPeakInCell{2, 0.5f, 2};
constexpr Vec3 kPopPeakInCarSlot{2, 1.2f, 2};

}  // namespace

void MergeItem::Init(MergeType type, int itemLevel) {
    itemType = type;
    level = itemLevel;
    // Only x is kept, as a single factor for the pop, so the part is expected to be scaled evenly.
    originalScale_ = node().Scale().x;
    if (Label* text = node().GetInChildren<Label>()) text->SetText(std::to_string(level));
    newTag_ = Helper::FindChildWithTag(node(), Tags::kNewTag);
}

void MergeItem::ShowTag(std::string_view text, bool shown) {
    if (!newTag_) return;
    newTag_->SetActive(shown && !isLockMod);
    // The text is set even while the tag is hidden, which is why the search includes inactive
    // nodes.
    if (Label* label = newTag_->GetInChildren<Label>(Search::IncludeInactive)) label->SetText(std::string(text));
}

void MergeItem::SetUIFront(bool isInFront) {
    if (Canvas* canvas = node().GetInChildren<Canvas>()) canvas->SetSortOrder(isInFront ? 1 : 0);
}

void MergeItem::SetParent(Node* parent) {
    // The world pose is not kept: a hidden car slot has no size to measure it against.
    const Quat rotation = node().Rotation();
    node().SetParentKeepingLocalPose(parent);
    // Keeping the local pose would turn the part with its new parent, so its world rotation is put
    // back.
    node().SetRotation(rotation);
    slot = node().GetInParent<MergeBoardSlot>();
    currentSlot = nullptr;
}

void MergeItem::ResetTransform(bool exceptRot) {
    const bool wasLifted = !node().Parent();
    // A part with neither a parent nor a slot to return to stays where it is.
    if (wasLifted && !currentSlot) return;
    if (wasLifted) SetParent(&currentSlot->node());

    StopMoving();
    // A part put back after being lifted sits at height 0 in a car slot, a newly placed one at
    // 0.3. In a cell it is -0.3 either way.
    const float carSlotHeight = wasLifted ? 0 : kSeatDepth;
    node().SetLocalPosition(kUp * (IsInCarSlot() ? carSlotHeight : -kSeatDepth));
    if (!exceptRot) node().SetLocalRotation(kNoRotation);
    PopUp();
}

void MergeItem::StopMoving() {
    Tween::StopAll(node());
    pop_.Stop();
    // An animation cut short would leave the part at an odd size.
    node().SetScale(RestingScale());
}

void MergeItem::PopUp() {
    pop_.Stop();
    pop_ = StartRoutine(Pop());
}

void MergeItem::OnDisable() {
    // Being hidden ends a pop half way.
    node().SetScale(RestingScale());
}

bool MergeItem::IsInCarSlot() const {
    return slot && slot->IsSingleSlot();
}

Vec3 MergeItem::RestingScale() const {
    Vec3 scale = IsInCarSlot() ? kCarSlotScale : Vec3(isRewardMod ? kRewardScale : 1);
    // A reward part keeps the reward height even in a car slot, where x and z follow the slot's
    // scale.
    if (isRewardMod) scale.y = kRewardScale;
    return scale;
}

Routine MergeItem::Pop() {
    const Curve& bell = CurveManager::GetCurve(CurveType::Bell);
    const Vec3 peak = IsInCarSlot() ? kPopPeakInCarSlot : kPopPeakInCell;
    for (float elapsed = 0; elapsed < kPopSeconds; elapsed += Time::Delta()) {
        // With the bell at 0.5, a part in a cell is stretched to 1.5, 0.75, 1.5 times
        // originalScale_.
        node().SetScale(Lerp(Vec3(1), peak, bell.Evaluate(elapsed / kPopSeconds)) * originalScale_);
        co_await NextFrame();
    }
    // The loop may stop short of the curve's end, so the final size is set outright.
    node().SetScale(RestingScale());
}

}  // namespace vantorq
