#pragma once

#include "frame/shared/ClampValues.h"

namespace vantorq {

/// How a procedural piece of road is laid out.
struct SplineChunkProps {
    bool active = false;
    int length = 0;
    /// The control points stand `length / pointCount` apart.
    int pointCount = 0;
    /// How far the inner points stray sideways, and up or down.
    ClampValues xAxis;
    ClampValues yAxis;
};

}  // namespace vantorq
