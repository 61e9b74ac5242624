/*
 * Combines, undoes and bounds flat transforms; in a product the inner one acts first.
 */
#include "engine/ui/Affine.h"

namespace vantorq {

Affine Affine::operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
}

std::optional<Vec2> Affine::Undo(Vec2 p) const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (std::abs(determinant) < 1e-8f) return std::nullopt;
    p -= origin;
    // With x {2, 0}, y {0, 4} and the origin at zero, {2, 4} becomes {8, 8} / 8, which is {1, 1}.
    return Vec2{p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y} / determinant;
}

Rect Affine::Bounds(const Rect& rect) const {
    return BoundsOfCorners(rect, *this);
}

}  // namespace vantorq
