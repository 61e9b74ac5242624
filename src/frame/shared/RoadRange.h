#pragma once

#include <cmath>

#include "engine/core/Random.h"

namespace vantorq {

/// The road's left and right edges, in world units from its centre line.
struct RoadRange {
    float minX = -8;
    float maxX = 8;

    float GetRandomX(float margin) const { return Random::Range(minX + margin, maxX - margin); }
    float GetWidth() const { return std::abs(minX) + std::abs(maxX); }
    void SetWidth(float width) { *this = {-width / 2, width / 2}; }
};

}  // namespace vantorq
