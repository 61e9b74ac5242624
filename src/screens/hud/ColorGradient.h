#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace vantorq {

/// Colours spread evenly over 0..1.
struct ColorGradient {
    std::vector<Color> stops;

    Color Evaluate(float position) const;
};

}  // namespace vantorq
