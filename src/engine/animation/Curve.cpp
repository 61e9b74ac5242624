#include "engine/animation/Curve.h"

#include "engine/core/Math.h"

namespace vantorq {

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    const Key& from = keys_[next - 1];
    const Key& to = keys_[next];
    const float t = InverseLerp(from.time, to.time, time);
    const float straight = Lerp(from.value, to.value, t);
    if (shape_ == Shape::Straight) return straight;

    // A cubic, written as the straight line plus a bulge that gives each end its tangent.
    const float slope = SlopeAfter(next - 1);
    const float bulge = (1 - t) * (TangentAt(next - 1) - slope) - t * (TangentAt(next) - slope);
    return straight + (to.time - from.time) * t * (1 - t) * bulge;
}

float Curve::SlopeAfter(size_t key) const {
    return Ratio(keys_[key + 1].value - keys_[key].value, keys_[key + 1].time - keys_[key].time);
}

// The harmonic mean of the neighbouring slopes is gentle enough to rule out overshoot.
float Curve::TangentAt(size_t key) const {
    if (key == 0) return SlopeAfter(0);
    const float before = SlopeAfter(key - 1);
    if (key + 1 == keys_.size()) return before;
    const float after = SlopeAfter(key);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace vantorq
