/*
 * Maps a screen point through the node's located item, giving zero without a canvas or result.
 */
#include "engine/ui/controls/PointerHandler.h"

#include "engine/ui/UiItem.h"

namespace vantorq {

Vec2 PointerHandler::ToLocal(Vec2 screenPoint) const {
    const UiItem item = UiItem::Locate(node());
    return item.canvas ? item.ToLocal(screenPoint).value_or(Vec2{}) : Vec2{};
}

}  // namespace vantorq
