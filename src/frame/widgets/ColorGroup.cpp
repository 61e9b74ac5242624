/*
 * Start collects the graphics below those in `gfx` once, so SetColor tints both lists without
 * searching again. Children added after the start are not picked up.
 */
#include "frame/widgets/ColorGroup.h"

#include "engine/ui/Graphic.h"

namespace vantorq {

void ColorGroup::Start() {
    if (!affectChildren) return;
    for (const Graphic* graphic : gfx) {
        for (Graphic* child : graphic->node().GetAllInChildren<Graphic>(Search::IncludeInactive)) {
            if (child != graphic) children_.emplace_back(child);
        }
    }
}

void ColorGroup::SetColor(Color color) {
    overlayColor = color;
    for (const auto* graphics : {&gfx, &children_}) {
        for (Graphic* graphic : *graphics) {
            if (graphic && graphic->node().IsActiveInHierarchy()) graphic->color = color;
        }
    }
}

}  // namespace vantorq
