#pragma once

#include "engine/ui/UiRect.h"
#include "engine/ui/controls/PointerHandler.h"

namespace vantorq {

/// Lets the finger slide `content`, a child, within this node's rectangle. It glides on when let go and springs back
/// from its ends, on real time. Add a Mask to hide what sticks out. With neither axis on it stands still.
class ScrollView : public PointerHandler {
public:
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;

    /// The content's anchored position that brings a node inside it as near the middle as the ends allow.
    Vec2 PositionCentering(const Node& target) const;
    void CenterOn(const Node& target);
    void StopGliding() { velocity_ = {}; }

    void OnPointerDown(const PointerEvent&) override { StopGliding(); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { dragging_ = false; }

private:
    void OnDisable() override { dragging_ = false; }
    void LateUpdate() override;
    Vec2 Axes() const { return {horizontal, vertical}; }
    /// The anchored positions at which the content covers the view.
    Rect Travel() const;

    /// Canvas units a second.
    Vec2 velocity_;
    bool dragging_ = false;
};

}  // namespace vantorq
