#pragma once

namespace vantorq {

enum class Ease {
    Linear,
    Flash = Linear,
    InQuad,
    OutQuad,
    InOutSine,
    OutBack,
    OutElastic,
};

/// Shapes a progress of 0..1. The ends are exact; the back and elastic eases overshoot between them.
float Eased(Ease ease, float progress);

}  // namespace vantorq
