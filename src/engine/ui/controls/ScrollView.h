#pragma once

#include "engine/ui/UiRect.h"
#include "engine/ui/controls/PointerHandler.h"

namespace vantorq {

/// Lets the finger slide `content`, a child, within this node's rectangle. It glides on when let go and springs back
/// from its ends, on real time. Add a Mask to hide what sticks out. With neither axis on it stands still.
/// When the view changes size it shows what it did: the node it was centred on, or else the end it rested at, was
/// pulled past or springs back to, or else the middle of what the finger left in view.
class ScrollView : public PointerHandler {
public:
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;

    /// The content's anchored position that brings a node inside it as near the middle as the ends allow.
    Vec2 PositionCentering(const Node& target) const;
    /// Also after the view changes size, until the finger moves the content.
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
    /// Where the content's anchored position is measured from, in this node's space.
    Vec2 ContentAnchor() const { return Vec2(content->node().LocalPosition()) - content->AnchoredPosition(); }
    void FollowResize();
    void Remember();

    /// Canvas units a second.
    Vec2 velocity_;
    bool dragging_ = false;

    Ref<const Node> centred_;
    /// What the view showed at the end of the last frame it ran: its size (zero before the first), the point of the
    /// content at its middle, measured back from the content's anchored position, and the ends the content rested at.
    Vec2 viewSize_;
    Vec2 lookedAt_;
    glm::bvec2 atStart_{false}, atEnd_{false};
};

}  // namespace vantorq
