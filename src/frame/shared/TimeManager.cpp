/*
 * Changes the engine's time scale and physics step together, and reads the scale back from the
 * engine without keeping a copy.
 */
#include "frame/shared/TimeManager.h"

#include "engine/core/Time.h"

namespace vantorq::TimeManager {

void SetScale(float scale) {
    Time::SetScale(scale);
    // Worked out from the default step, not the current one, so repeated calls do not compound.
    Time::SetPhysicsStep(Time::kDefaultPhysicsStep * scale);
}

float CurrentScale() {
    return Time::Scale();
}

}  // namespace vantorq::TimeManager
