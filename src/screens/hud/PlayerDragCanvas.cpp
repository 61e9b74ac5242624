/*
 * Shows, hides, fills and colours the gap text; the first canvas to wake stays the shared instance
 * while it exists.
 */
#include "screens/hud/PlayerDragCanvas.h"

#include "engine/ui/Label.h"

namespace vantorq {

void PlayerDragCanvas::Awake() {
    if (!Instance) Instance = this;
}

void PlayerDragCanvas::SetActive(bool active) {
    text->node().SetActive(active);
}

void PlayerDragCanvas::SetDist(std::string dist, Color color) {
    text->SetText(std::move(dist));
    text->color = color;
}

}  // namespace vantorq
