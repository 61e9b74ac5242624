/*
 * Flattens the canvas trees into a list in drawing order and answers from it what lies where.
 * Gather walks down from each root canvas with a UiItem passed by value as the inherited state, so
 * what a node sets reaches its descendants but not its siblings. Points pass through three spaces:
 * the node's own, the canvas's by way of toCanvas, and the screen's by way of the canvas. Hit
 * returns a pointer into the caller's list, which must outlive it.
 */
#include "engine/ui/UiItem.h"

#include <limits>
#include <ranges>

#include "engine/platform/Screen.h"
#include "engine/scene/ActiveList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Button.h"

namespace vantorq {
namespace {

// Keeps only the x and y of the turned axes, so a node tilted by 60 degrees about its upright axis
// becomes half as wide.
Affine LocalPose(const Node& node) {
    const Quat rotation = node.LocalRotation();
    return {Vec2(rotation * kRight) * node.Scale().x, Vec2(rotation * kUp) * node.Scale().y, node.LocalPosition()};
}

// One corner that no camera sees makes the whole result empty, since bounds of the remaining
// corners would be wrong.
Rect CanvasToScreen(const Canvas& canvas, const Rect& rect) {
    bool seen = true;
    const Rect bounds = BoundsOfCorners(rect, [&](Vec2 corner) {
        const std::optional<Vec2> point = canvas.ToScreen(corner);
        seen &= point.has_value();
        return point.value_or(Vec2{});
    });
    return seen ? bounds : Rect{};
}

void InheritLook(const Button& button, UiItem& state) {
    state.grey |= button.greysOut && !button.interactable;
    const Vec2 scale = button.Squash();
    const Vec2 center = state.toCanvas(state.area.Center());
    // The offset holds the centre still: with a scale of 0.9 and a centre at 100 it is 10, so 100
    // stays and 150 becomes 145. A button's own squash acts before those of the buttons above it.
    state.squash = state.squash * Affine{{scale.x, 0}, {0, scale.y}, center - center * scale};
}

/// Takes in what one component means for its node and all below. False when it hides them.
bool Inherit(const Component& component, UiItem& state) {
    // Tested before the general check for enabled components, because a disabled canvas hides its
    // tree while any other disabled component is merely ignored.
    if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
        if (canvas->HasOwnSortOrder()) state.sortOrder = canvas->SortOrder();
        return canvas->IsEnabled();
    }
    if (!component.IsEnabled()) return true;
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        state.alpha *= Clamp01(group->alpha);
        state.interactable &= group->interactable;
        state.blocksPointer &= group->blocksPointer;
    } else if (const auto* button = dynamic_cast<const Button*>(&component)) {
        InheritLook(*button, state);
    } else if (dynamic_cast<const Mask*>(&component)) {
        // The clip is an upright rectangle in canvas space, so a turned mask cuts to its bounds.
        // Nested masks leave only what they share.
        const Rect bounds = state.toCanvas.Bounds(state.area);
        state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
    }
    return true;
}

void GatherTree(const Node& node, UiItem state, std::vector<UiItem>& items) {
    if (const UiRect* rect = node.Get<UiRect>()) state.area = rect->Area();
    // All components have their say before any item is added, so a group fades a graphic on its
    // own node whichever comes first.
    for (const auto& component : node.Components()) {
        if (!Inherit(*component, state)) return;
    }
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            items.emplace_back(state).graphic = graphic;
        } else if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) {
            items.emplace_back(state).handler = handler;
        }
    }
    // Kept aside because the state is reused for each child; otherwise the siblings' poses would
    // pile up.
    const Affine toCanvas = state.toCanvas;
    for (const Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        state.toCanvas = toCanvas * LocalPose(*child);
        GatherTree(*child, state, items);
    }
}

}  // namespace

std::vector<UiItem> UiItem::Gather() {
    std::vector<UiItem> items;
    int lowestOrder = std::numeric_limits<int>::min();
    for (Canvas* canvas : ActiveList<Canvas>::All()) {
        if (canvas->exclusive) lowestOrder = std::max(lowestOrder, canvas->SortOrder());
        // Inner canvases are skipped here, as the walk from their root reaches them.
        if (Canvas::RootOf(canvas->node()) == canvas) GatherTree(canvas->node(), {.canvas = canvas}, items);
    }
    // The item's own order decides, not its root's: with an exclusive canvas at 10, an inner
    // canvas at 12 survives inside a root at 5. World canvases are spared.
    std::erase_if(items, [&](const UiItem& item) {
        return item.canvas->mode != Canvas::Mode::World && item.sortOrder < lowestOrder;
    });
    // False sorts before true, so overlays come last and thus on top. Stability keeps the order of
    // the walk among equals.
    std::ranges::stable_sort(items, {}, [](const UiItem& item) {
        return std::pair(item.canvas->mode == Canvas::Mode::Overlay, item.sortOrder);
    });
    return items;
}

UiItem UiItem::Locate(const Node& node) {
    UiItem item{.canvas = Canvas::RootOf(node)};
    if (!item.canvas) return item;
    // Stops short of the root's own pose, which the canvas accounts for when it maps to the
    // screen. Without a canvas the item comes back with none, which callers must check.
    for (const Node* step = &node; step != &item.canvas->node(); step = step->Parent()) {
        item.toCanvas = LocalPose(*step) * item.toCanvas;
    }
    return item;
}

const UiItem* UiItem::Hit(const std::vector<UiItem>& items, Vec2 screenPoint) {
    // Backwards, since what is drawn last lies on top.
    for (const UiItem& item : items | std::views::reverse) {
        if (!item.blocksPointer || (item.graphic && !item.graphic->blocksPointer)) continue;
        const std::optional<Vec2> local = item.ToLocal(screenPoint);
        if (!local || !item.area.Contains(*local)) continue;
        // The area is tested in the node's space but the clip in the canvas's, hence the way back.
        if (!item.clip || item.clip->Contains(item.toCanvas(*local))) return &item;
    }
    return nullptr;
}

Rect UiItem::ToScreen(const Rect& local) const {
    return CanvasToScreen(*canvas, toCanvas.Bounds(local));
}

Rect UiItem::VisiblePart(const Rect& local) const {
    Rect bounds = toCanvas.Bounds(local);
    if (clip) bounds = bounds.Intersection(*clip);
    // An empty cut ends here, before its crossed corners could be taken for those of a real
    // rectangle.
    return bounds.IsEmpty() ? Rect{} : CanvasToScreen(*canvas, bounds).Intersection({{}, Screen::Size()});
}

std::optional<Vec2> UiItem::ToLocal(Vec2 screenPoint) const {
    const std::optional<Vec2> point = canvas->FromScreen(screenPoint);
    // Two steps can fail: the screen point may not map to the canvas, and the pose may not be
    // undone.
    return point ? toCanvas.Undo(*point) : std::nullopt;
}

PointerHandler* UiItem::Receiver() const {
    if (handler) return handler;
    // Disabled handlers are passed over, but one that is not interactable is still returned; the
    // caller decides what that means.
    for (const Node* node = &graphic->node(); node; node = node->Parent()) {
        PointerHandler* above = node->Get<PointerHandler>();
        if (above && above->IsEnabled()) return above;
    }
    return nullptr;
}

}  // namespace vantorq
