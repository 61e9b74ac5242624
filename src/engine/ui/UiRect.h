#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace vantorq {

/// How a rectangle hangs in its parent's. Anchors and pivot are shares, (0, 0) lower left; the rest is canvas units,
/// y up. The default fills the parent.
struct Placement {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    /// The point of this rectangle that the node stands on, and so what it turns and scales about.
    Vec2 pivot{0.5f, 0.5f};
    /// Of the pivot, from the anchors.
    Vec2 position;
    /// Added to the span between the anchors.
    Vec2 size;
};

/// The rectangle of a node on a canvas. It agrees with the node's pose at all times: move either and the other
/// follows. On an overlay canvas the node's world position is in screen pixels.
class UiRect : public Component {
public:
    /// The node's rectangle; a node without one gets one that fills its parent.
    static UiRect& Of(Node& node);
    static UiRect& Of(const Component& component) { return Of(component.node()); }

    void Place(const Placement& placement);
    Placement GetPlacement() const;

    Vec2 AnchoredPosition() const { return Vec2(node().LocalPosition()) - anchorPoint_; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    /// Takes the anchors of a sibling and stays where it is, so that when the parent's size changes it keeps its
    /// distance to that sibling, as a piece put in place beside it from the start would.
    void AnchorLike(const UiRect& sibling);
    /// In the node's own space.
    Rect Area() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }
    /// In screen pixels, whatever the kind of canvas; empty when no camera sees it.
    Rect ScreenRect() const;

private:
    void OnNodeRegrouped() override { Resolve(AnchoredPosition()); }
    void Resolve(Vec2 anchoredPosition);
    static void ResolveBelow(const Node& node);

    Vec2 anchorMin_{0, 0}, anchorMax_{1, 1}, pivot_{0.5f, 0.5f};
    Vec2 extraSize_;
    Vec2 size_;
    /// Where an anchored position of zero lies in the parent's space.
    Vec2 anchorPoint_;
};

}  // namespace vantorq
