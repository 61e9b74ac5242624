#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// In screen pixels, y up.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
};

/// A component that answers the pointer within its node's rectangle, and on blocking graphics below it.
class PointerHandler : public Component {
public:
    /// When false it still stops presses, but hears nothing of them.
    bool interactable = true;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press has ended, wherever that was, or a drag has taken it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Pressed and released on this handler.
    virtual void OnClick(const PointerEvent&) {}

    /// A drag goes to the nearest handler at or above the pressed node that takes drags.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    /// A screen point in this node's own space.
    Vec2 ToLocal(Vec2 screenPoint) const;
};

}  // namespace vantorq
