/*
 * Holds a rectangle as two corners that nothing here puts in order, so that insets and
 * intersections may come out crossed, which IsEmpty reports.
 */
#pragma once

#include "engine/core/Math.h"

namespace vantorq {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// (0, 0) is the lower left corner, (1, 1) the upper right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    // Negated so that NaN counts as empty as well.
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Inset(float by) const { return {min + by, max - by}; }
    // Rectangles that lie apart give crossed corners, 0..10 and 20..30 making 20..10, which
    // contain no point.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace vantorq
