/*
 * Moves the active camera's field of view at a steady rate toward its value at Start plus an extra
 * that grows with the road's speed. CamManager must have an active camera by then.
 */
#include "race/camera/FOVmanager.h"

#include "engine/camera/VirtualCamera.h"
#include "frame/flow/Main.h"
#include "race/camera/CamManager.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {

void FOVmanager::Awake() {
    if (!Instance) Instance = this;
}

void FOVmanager::Start() {
    defaultFov_ = CamManager::instance->GetCam()->fieldOfView;
}

void FOVmanager::FOVop() {
    constexpr float kRoadSpeedPerDegree = 400;
    if (!active || !Main::instance->ChallengerMod) return;
    // An extraSpeed of 2000 adds 5 degrees to extraFF.
    const float target = defaultFov_ + extraFF + ChunkGenerator::instance->extraSpeed / kRoadSpeedPerDegree;
    float& fieldOfView = CamManager::instance->GetCam()->fieldOfView;
    fieldOfView = MoveTowards(fieldOfView, target, speed * Time::Delta());
}

}  // namespace vantorq
