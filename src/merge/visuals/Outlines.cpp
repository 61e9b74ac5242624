/*
 * Applies an outline style to a node, a board item or the body the player's car is wearing, with
 * the latter two going through Set.
 */
#include "merge/visuals/Outlines.h"

#include "engine/render/Outline.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/car/CarModifier.h"
#include "race/drive/PlayerCar.h"

namespace vantorq {

void Outlines::Set(Node& node, OutlineStyle style) {
    Outline* outline = node.Get<Outline>();
    // Switching off an outline that was never added needs no work, so no component is created for
    // it.
    if (!outline && !style.enabled) return;
    if (!outline) outline = &node.Add<Outline>();
    outline->color = style.color;
    outline->width = style.width;
    outline->SetEnabled(style.enabled);
}

void Outlines::SetItemOutline(const MergeItem& item, OutlineStyle style) {
    if (item.slot && !item.slot->IsSingleSlot()) Set(item.node(), style);
}

void Outlines::SetPlayerCarOutline(OutlineStyle style) {
    if (Node* body = PlayerCar().carModifier->ActiveBody()) Set(*body, style);
}

}  // namespace vantorq
