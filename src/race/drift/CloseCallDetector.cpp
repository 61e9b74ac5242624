/*
 * Notes the player's currentAcceleration when traffic enters the trigger and, when it leaves,
 * awards a point if nine tenths of it remains and the speed rate exceeds half.
 */
#include "race/drift/CloseCallDetector.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "frame/shared/Tags.h"
#include "race/drift/DriftController.h"
#include "race/drive/PlayerController.h"

namespace vantorq {

void CloseCallDetector::OnTriggerEnter(Collider& other) {
    if (!other.node().HasTag(Tags::kTrafficCar)) return;
    Log::Info("entered");
    // With two traffic cars inside, the later entry sets the value for both exits.
    recordedSpeed_ = playerController->currentAcceleration;
}

void CloseCallDetector::OnTriggerExit(Collider& other) {
    if (!other.node().HasTag(Tags::kTrafficCar)) return;
    const bool keptSpeed = playerController->currentAcceleration >= 0.9f * recordedSpeed_;
    if (keptSpeed && playerController->SpeedRate() > 0.5f) DriftController::instance->AddPoint();
}

}  // namespace vantorq
