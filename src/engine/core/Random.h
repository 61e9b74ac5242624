#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace vantorq {

/// A small generator whose sequence depends on its seed alone, on any platform.
/// Art and effects keep one of their own, so that they never disturb the game's draws.
class Rng {
public:
    explicit Rng(uint64_t seed = 0) : state_(seed) {}

    /// From `low` up to but excluding `top`; `low` when the two are equal.
    int Range(int low, int top);
    /// Both ends included; they may be crossed.
    float Range(float a, float b);
    /// 0..1, both ends included.
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();

    /// An element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return *(std::begin(list) + Range(0, static_cast<int>(std::size(list))));
    }

private:
    uint32_t Next();

    uint64_t state_;
};

/// The one generator behind every draw that the game's rules make.
namespace Random {

Rng& Generator();

inline int Range(int low, int top) {
    return Generator().Range(low, top);
}
inline float Range(float a, float b) {
    return Generator().Range(a, b);
}
inline float Value() {
    return Generator().Value();
}

template <class List>
decltype(auto) Pick(List&& list) {
    return Generator().Pick(list);
}

}  // namespace Random
}  // namespace vantorq
