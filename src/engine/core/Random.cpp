/*
 * Each draw moves one 64-bit counter on, so a result depends on how many draws came before it.
 */
#include "engine/core/Random.h"

namespace vantorq {

// A counter with an odd stride, scrambled by two rounds of multiplying and folding.
uint32_t Rng::Next() {
    constexpr uint64_t kStride = 0x9e3779b97f4a7c15;
    constexpr uint64_t kScramble = 0xd6e8feb86659fd93;
    uint64_t bits = state_ += kStride;
    for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 32) * kScramble;
    return static_cast<uint32_t>(bits >> 32);
}

int Rng::Range(int low, int top) {
    const int64_t span = int64_t{top} - low;
    // The product's top half scales the draw down to below |span|: a draw of 2^31 with span 4
    // gives 2. Crossed bounds count down from `low`.
    const auto offset = static_cast<int64_t>(Next() * static_cast<uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

float Rng::Range(float a, float b) {
    return Lerp(a, b, Value());
}

float Rng::Value() {
    constexpr uint32_t kLargestExactInFloat = (1 << 24) - 1;
    // 24 bits fit a float exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(Next() >> 8) / kLargestExactInFloat;
}

Vec3 Rng::InsideUnitSphere() {
    // Points in the cube's corners are drawn again, so the number of draws varies.
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (dot(point, point) <= 1) return point;
    }
}

Rng& Random::Generator() {
    static Rng generator;
    return generator;
}

}  // namespace vantorq
