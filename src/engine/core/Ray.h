#pragma once

#include "engine/core/Math.h"

namespace vantorq {

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace vantorq
