#pragma once

#include <optional>

#include "engine/ui/Rect.h"

namespace vantorq {

/// A flat change of space: where the axes and the origin of one space lie in another.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    Vec2 operator()(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Affine operator*(const Affine& inner) const;
    /// None when the space is squashed flat.
    std::optional<Vec2> Undo(Vec2 p) const;
    Rect Bounds(const Rect& rect) const;
};

/// The upright rectangle round the places that `map` takes the four corners to.
template <class Map>
Rect BoundsOfCorners(const Rect& rect, Map map) {
    const Vec2 a = map(rect.min), b = map(rect.At({1, 0})), c = map(rect.max), d = map(rect.At({0, 1}));
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

}  // namespace vantorq
