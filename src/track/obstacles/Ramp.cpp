/*
 * Gives rivals the ramp's own lateral offset to steer to, and at start hands the launch trigger,
 * if set, to the player's car.
 */
#include "track/obstacles/Ramp.h"

#include "engine/spline/SplinePositioner.h"
#include "race/drive/PlayerCar.h"

namespace vantorq {

float Ramp::GetInversePositionX(float /*roadWidth*/) const {
    return spPositioner->Offset().x;
}

void Ramp::Start() {
    if (triggerCollider) PlayerCar().TriggerColliderIgnoreCollRamp(*triggerCollider);
}

}  // namespace vantorq
