#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Affine.h"

namespace vantorq {

class Canvas;
class Graphic;
class Node;
class PointerHandler;

/// A graphic or a control with all that it inherits from the nodes above it. Good for the present frame only.
struct UiItem {
    /// Everything on the enabled canvases, in drawing order.
    static std::vector<UiItem> Gather();
    /// Only where a node lies on its canvas, shown or not.
    static UiItem Locate(const Node& node);
    /// The topmost of `items` that stops a press at a screen point.
    static const UiItem* Hit(const std::vector<UiItem>& items, Vec2 screenPoint);

    Rect ToScreen(const Rect& local) const;
    /// The same, cut to the masks above and to the screen.
    Rect VisiblePart(const Rect& local) const;
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
    /// The handler that a press on this item goes to.
    PointerHandler* Receiver() const;

    /// One of the two is set.
    const Graphic* graphic = nullptr;
    PointerHandler* handler = nullptr;
    Rect area;

    /// The root canvas, into whose space the rest leads.
    Canvas* canvas = nullptr;
    Affine toCanvas;
    /// The squash of the buttons above, which the eye sees and the pointer does not.
    Affine squash;
    std::optional<Rect> clip;
    int sortOrder = 0;
    float alpha = 1;
    bool grey = false;
    bool interactable = true;
    bool blocksPointer = true;
};

}  // namespace vantorq
