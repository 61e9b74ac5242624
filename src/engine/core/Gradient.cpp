/*
 * Finds the first key later than the time by binary search and blends from the key before it.
 */
#include "engine/core/Gradient.h"

#include "engine/core/Math.h"

namespace vantorq {

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return kWhite;
    // Strictly later, so among keys sharing a time the last one wins.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->color;
    const Key& last = *(next - 1);
    return next == keys_.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace vantorq
