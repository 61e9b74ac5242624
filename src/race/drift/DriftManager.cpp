#include "race/drift/DriftManager.h"

#include "engine/physics/WheelCollider.h"
#include "engine/render/effects/TrailRenderer.h"
#include "frame/flow/Main.h"
#include "race/ai/AIManager.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/flow/RaceManager.h"
#include "race/powerups/CollectibleManager.h"
#include "race/wheels/WheelsManager.h"
#include "track/level/TrackChunkManager.h"
#include "track/road/TrackGenerator.h"

namespace vantorq {

void DriftManager::StartDriftRace() {
    RaceManager::instance->isRaceDrift = true;
    AIManager::instance->cancelSpawn = true;
    TrackGenerator::instance->GhostWallsSetActive(false);
    TrackGenerator::instance->DeleteCurrentEnv();
    obstacleManager->DeleteObstacles();
    SetUpTires();
    CollectibleManager::instance->DestroyAll();
    Main::instance->EnterRacePhase();
}

void DriftManager::FitGoalToCar() {
    constexpr float kFullGoalSpeed = 50;
    // Below 1 because pulling away takes as long in any car.
    constexpr float kFalloff = 0.85f;
    const PlayerController& car = PlayerCar();
    maxLength *= std::pow(Ratio(kFullGoalSpeed * car.drag_ground, car.baseSpeed + car.modSpeed), kFalloff);
}

void DriftManager::SetUpTires() {
    const PlayerController& car = PlayerCar();
    for (const auto& wheel : car.wheelsManager->wheelColliders) wheel->sidewaysStiffness = 0;
    for (TrailRenderer* trail : car.node().GetAllInChildren<TrailRenderer>(Search::IncludeInactive)) {
        trail->node().SetActive(true);
        trail->SetEnabled(true);
    }
}

void DriftManager::ChangeRoadMesh() {
    constexpr float kPartCount = 100;
    constexpr float kWidening = 0.1725f;
    roadSplineMesh->shape = roadMesh;
    roadSplineMesh->widthScale += kWidening;
    roadSplineMesh->materials = {roadMat, sideRoadMat};
    roadSplineMesh->partLength = roadSplineMesh->GetSpline()->Length() / kPartCount;
    roadSplineMesh->Rebuild();
}

void DriftManager::UpdateProgressSensitivity() {
    constexpr float kByDifficulty[] = {1.5f, 1.8f, 2.3f, 3, 2.5f};
    progressSensitivity = kByDifficulty[static_cast<size_t>(RaceDifficultyManager::instance->difficulty)];
}

}  // namespace vantorq
