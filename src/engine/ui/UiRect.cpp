/*
 * Works out rectangles from those above them: anchors take shares of the parent's area, and the
 * extra size is added. Placement, size and anchor changes end in Resolve, which settles the
 * rectangle and then goes down the tree, so parents are settled before children. The position is
 * written to the node itself, as anchor point plus offset.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/UiItem.h"

namespace vantorq {
namespace {

// Nodes without a rectangle are looked through, so that any node can group others.
Rect AreaAbove(const Node& node) {
    // With no rectangle above, the area is empty and the extra size alone gives the size.
    const UiRect* above = node.Parent() ? node.Parent()->GetInParent<UiRect>() : nullptr;
    return above ? above->Area() : Rect{};
}

}  // namespace

UiRect& UiRect::Of(Node& node) {
    if (UiRect* rect = node.Get<UiRect>()) return *rect;
    UiRect& rect = node.Add<UiRect>();
    rect.Resolve(rect.AnchoredPosition());
    return rect;
}

void UiRect::Place(const Placement& placement) {
    anchorMin_ = placement.anchorMin;
    anchorMax_ = placement.anchorMax;
    pivot_ = placement.pivot;
    extraSize_ = placement.size;
    Resolve(placement.position);
}

Placement UiRect::GetPlacement() const {
    return {anchorMin_, anchorMax_, pivot_, AnchoredPosition(), extraSize_};
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    node().SetLocalPosition({anchorPoint_ + position, node().LocalPosition().z});
}

void UiRect::SetSize(Vec2 size) {
    if (size == size_) return;
    // Stores only what the anchors do not supply: 300 wide, stretched across a parent of 400,
    // gives -100. The size therefore still follows the parent later.
    extraSize_ = size - AreaAbove(node()).Size() * (anchorMax_ - anchorMin_);
    Resolve(AnchoredPosition());
}

void UiRect::AnchorLike(const UiRect& sibling) {
    // Position and size are read before the anchors change, so that the rectangle stays where it
    // is.
    const Vec2 local(node().LocalPosition());
    const Vec2 size = size_;
    anchorMin_ = sibling.anchorMin_;
    anchorMax_ = sibling.anchorMax_;
    const Rect parent = AreaAbove(node());
    extraSize_ = size - parent.Size() * (anchorMax_ - anchorMin_);
    // The same anchor point that Resolve computes, so adding it back gives the old position: with
    // the anchor at 200, a node at 150 gets -50.
    Resolve(local - parent.At(glm::mix(anchorMin_, anchorMax_, pivot_)));
}

Rect UiRect::ScreenRect() const {
    const UiItem item = UiItem::Locate(node());
    return item.canvas ? item.ToScreen(Area()) : Rect{};
}

void UiRect::Resolve(Vec2 anchoredPosition) {
    WatchNode();
    const Rect parent = AreaAbove(node());
    // The anchor point must be renewed before SetAnchoredPosition adds it, and the size before the
    // children read this area.
    anchorPoint_ = parent.At(glm::mix(anchorMin_, anchorMax_, pivot_));
    size_ = parent.Size() * (anchorMax_ - anchorMin_) + extraSize_;
    SetAnchoredPosition(anchoredPosition);
    ResolveBelow(node());
}

void UiRect::ResolveBelow(const Node& node) {
    for (const Node* child : node.Children()) {
        UiRect* rect = child->Get<UiRect>();
        // The child's offset is read while its old anchor point still stands, so it carries over
        // to the new one.
        rect ? rect->Resolve(rect->AnchoredPosition()) : ResolveBelow(*child);
    }
}

}  // namespace vantorq
