/*
 * Paints a dimming sheet with rounded holes where active children lie. Holes collects the
 * openings, and Paint fills in their corners and then covers the rest with strips between them.
 */
#include "content/panels/tutorial/FocusFilter.h"

#include "engine/ui/draw/Painter.h"

namespace vantorq {
namespace {

/// The shape is cut to the window, whose edges so meet their neighbours' without a seam.
void PaintWithin(Painter& painter, Rect window, const Painter::RoundedRect& shape, Color color) {
    if (window.IsEmpty()) return;
    // Each cut keeps the side its direction points to, and the four last until the function
    // returns, so the shape is painted within all of them.
    const Painter::Cut left(painter, {1, 0}, window.min), bottom(painter, {0, 1}, window.min);
    const Painter::Cut right(painter, {-1, 0}, window.max), top(painter, {0, -1}, window.max);
    painter.Rounded(shape, color, color);
}

}  // namespace

std::vector<Rect> FocusFilter::Holes() const {
    std::vector<Rect> holes;
    for (Node* mask : node().Children()) {
        if (mask->IsActive()) holes.push_back(Rect::Around(mask->LocalPosition(), UiRect::Of(*mask).Size()));
    }
    // Paint sweeps from left to right and relies on this order.
    std::ranges::sort(holes, {}, [](const Rect& hole) { return hole.min.x; });
    return holes;
}

void FocusFilter::Paint(Painter& painter, Rect area) const {
    const std::vector<Rect> holes = Holes();
    std::vector<float> heights{area.min.y, area.max.y};
    for (const Rect& hole : holes) {
        heights.insert(heights.end(), {hole.min.y, hole.max.y});
        // The ring lies 40 outside the hole with a radius of 80 and is 40 thick, so its inner edge
        // is the hole with corners of radius 40. Cut to the hole, just the four corners remain.
        PaintWithin(painter, hole,
                    {.area = hole.Inset(-kCornerRadius), .radius = 2 * kCornerRadius, .rim = kCornerRadius}, color);
    }
    std::ranges::sort(heights);

    // Between two neighbouring heights, each hole is either all there or not at all.
    const Painter::RoundedRect sheet{.area = area.Inset(-kCornerRadius)};
    // With an area from 0 to 100 and a hole from 30 to 60, the bands are 0-30, 30-60 and 60-100,
    // and the middle one is split.
    for (size_t band = 0; band + 1 < heights.size(); ++band) {
        const float low = heights[band], high = heights[band + 1];
        float x = area.min.x;
        for (const Rect& hole : holes) {
            if (hole.max.y <= low || hole.min.y >= high) continue;
            PaintWithin(painter, {{x, low}, {hole.min.x, high}}, sheet, color);
            // The maximum keeps x from moving back when a hole ends inside an earlier, wider one.
            x = std::max(x, hole.max.x);
        }
        PaintWithin(painter, {{x, low}, {area.max.x, high}}, sheet, color);
    }
}

}  // namespace vantorq
