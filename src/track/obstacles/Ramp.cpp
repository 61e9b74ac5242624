#include "track/obstacles/Ramp.h"

#include "engine/physics/Collider.h"
#include "engine/spline/SplinePositioner.h"
#include "frame/flow/Main.h"
#include "race/drive/PlayerController.h"

namespace vantorq {

float Ramp::GetInversePositionX(float /*roadWidth*/) const {
    return spPositioner->Offset().x;
}

void Ramp::Start() {
    if (triggerCollider) Main::instance->playerController->TriggerColliderIgnoreCollRamp(*triggerCollider);
}

}  // namespace vantorq
