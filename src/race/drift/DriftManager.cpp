#include "race/drift/DriftManager.h"

#include <algorithm>

#include "engine/physics/WheelCollider.h"
#include "engine/render/effects/TrailRenderer.h"
#include "frame/flow/Main.h"
#include "race/ai/AIManager.h"
#include "race/drift/DriftController.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/flow/RaceManager.h"
#include "race/powerups/CollectibleManager.h"
#include "race/wheels/WheelsManager.h"
#include "track/level/TrackChunkManager.h"
#include "track/road/Chunk.h"
#include "track/road/ChunkGenerator.h"
#include "track/road/TrackGenerator.h"

namespace vantorq {
namespace {

/// How fast points fill the progress bar, for each race rating from the hardest.
constexpr float kSensitivityByDifficulty[] = {1.5f, 1.8f, 2.3f, 3, 2.5f};
constexpr float kMostForgivingSensitivity = std::ranges::max(kSensitivityByDifficulty);

float SensitivityOf(GameDifficulty rating) {
    return kSensitivityByDifficulty[static_cast<size_t>(rating)];
}

/// The bar speed that a goal is fitted to. Both easy ratings are fitted to their own, as extra easy fills the bar more
/// slowly than easy; a harder race to the most forgiving one, so that its goal stays above an easy race's.
float FittedSensitivity() {
    const GameDifficulty rating = RaceDifficultyManager::instance->difficulty;
    return rating >= GameDifficulty::Easy ? SensitivityOf(rating) : kMostForgivingSensitivity;
}

/// Of the best rate. A careful drive that weaves round the obstacles keeps about nine tenths of it, a finger held
/// still two thirds at most; a goal between the two is won by the first and not by the second.
constexpr float kCarefulShare = 0.8f;

/// Up to the finish line, which stands where the finish piece begins.
float DrivenLength() {
    float length = 0;
    for (const Ref<Chunk>& piece : ChunkGenerator::instance->RoadChunks()) {
        if (!piece->isFinishLine) length += static_cast<float>(piece->length);
    }
    return length;
}

}  // namespace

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

// A faster car is sooner at the finish and has fewer seconds to score in. Its goal is lowered only when even a careful
// drift all the way could not reach it at an easy rating, and only that far, so that harder ratings stay harder.
void DriftManager::FitGoalToCar() {
    const PlayerController& car = PlayerCar();
    const float seconds = Ratio(DrivenLength() * car.drag_ground, car.baseSpeed + car.modSpeed);
    const float reachable = kCarefulShare * DriftController::BestPointsPerSecond() * seconds;
    const float goal = kPointsPerUnit * maxLength / FittedSensitivity();
    if (reachable < goal) maxLength *= reachable / goal;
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
    progressSensitivity = SensitivityOf(RaceDifficultyManager::instance->difficulty);
}

}  // namespace vantorq
