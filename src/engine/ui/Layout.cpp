/*
 * Sets a node's active children out in a grid, of which a row and a column are special cases.
 * Arrange records the children, measures columns and rows, resizes its own rectangle if asked,
 * then walks the cells from the upper left. LateUpdate only compares the children with that
 * record, so a child that merely changes size is not arranged anew.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "engine/ui/UiRect.h"

namespace vantorq {
namespace {

float Span(const std::vector<float>& lengths, float gap) {
    // The sum starts from the gaps: 10, 20 and 30 with a gap of 5 give 10 + 60 = 70. No lengths
    // would give minus one gap, so Arrange returns before that.
    return std::accumulate(lengths.begin(), lengths.end(), gap * (static_cast<float>(lengths.size()) - 1));
}

auto ActiveChildren(const Node& node) {
    return node.Children() | std::views::filter(&Node::IsActive);
}

}  // namespace

void Layout::Arrange() {
    arranged_.clear();
    std::vector<UiRect*> items;
    for (Node* child : ActiveChildren(node())) {
        // Children without a rectangle are recorded too, since LateUpdate compares against all the
        // active ones.
        arranged_.emplace_back(child);
        if (UiRect* item = child->Get<UiRect>()) items.push_back(item);
    }
    if (items.empty()) return;

    const size_t perLine = columns > 0 ? std::min<size_t>(columns, items.size()) : items.size();
    // The number of lines is rounded up: 7 items at 3 to a line make 3.
    std::vector<float> widths(perLine), heights((items.size() + perLine - 1) / perLine);
    for (size_t i = 0; i < items.size(); ++i) {
        widths[i % perLine] = std::max(widths[i % perLine], items[i]->Size().x);
        heights[i / perLine] = std::max(heights[i / perLine], items[i]->Size().y);
    }

    const Vec2 block = Vec2{Span(widths, spacing.x), Span(heights, spacing.y)} + 2.f * padding;
    UiRect& rect = UiRect::Of(*this);
    rect.SetSize({fitsWidth ? block.x : rect.Size().x, fitsHeight ? block.y : rect.Size().y});
    // Read after SetSize, which may have changed the area. As y points up, the top is the block's
    // height less the padding.
    const Vec2 topLeft = rect.Area().min + (rect.Size() - block) * alignment + Vec2{padding.x, block.y - padding.y};

    Vec2 corner = topLeft;
    for (size_t i = 0; i < items.size(); ++i) {
        const Vec2 cell{widths[i % perLine], heights[i / perLine]};
        const Vec2 center = corner + Vec2{cell.x, -cell.y} / 2.f;
        // An item's area need not be centred on its node, so its centre's offset is taken off.
        items[i]->node().SetLocalPosition({center - items[i]->Area().Center(), 0});
        const bool endsLine = (i + 1) % perLine == 0;
        corner = endsLine ? Vec2{topLeft.x, corner.y - cell.y - spacing.y} : corner + Vec2{cell.x + spacing.x, 0};
    }
}

void Layout::LateUpdate() {
    if (!std::ranges::equal(ActiveChildren(node()), arranged_, {}, {}, &Ref<Node>::Get)) Arrange();
}

}  // namespace vantorq
