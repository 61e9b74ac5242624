/*
 * Moves the content vertically towards its target in fixed steps, and rests until ActiveOP names
 * one.
 */
#include "screens/popups/ScrollSnap.h"

#include "engine/ui/controls/ScrollView.h"

namespace vantorq {

void ScrollSnap::Awake() {
    if (!Instance) Instance = this;
}

void ScrollSnap::FixedUpdate() {
    if (!target_) return;
    const auto heightInView = [this](const Node& node) {
        return scrollRect->node().InverseTransformPoint(node.Position()).y;
    };
    // The content carries the target along, so this difference holds steady while both move.
    const float goal = heightInView(contentPanel->node()) - heightInView(*target_) + y;
    const Vec2 position = contentPanel->AnchoredPosition();
    contentPanel->SetAnchoredPosition({position.x, MoveTowards(position.y, goal, speed * Time::Delta())});
}

}  // namespace vantorq
