/*
 * Turns linear progress into eased progress, leaving the curved shapes to GLM's easing functions.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

// GLM's easing header relies on the core headers before it.
#include <glm/gtx/easing.hpp>

namespace vantorq {

float Eased(Ease ease, float progress) {
    // Negated so that NaN gives 0 as well. With the next line it keeps progress outside 0..1 away
    // from GLM and makes the ends exact.
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::InQuad: return glm::quadraticEaseIn(progress);
        case Ease::OutQuad: return glm::quadraticEaseOut(progress);
        case Ease::InOutSine: return glm::sineEaseInOut(progress);
        case Ease::OutBack: return glm::backEaseOut(progress);
        case Ease::OutElastic: return glm::elasticEaseOut(progress);
    }
    return progress;
}

}  // namespace vantorq
