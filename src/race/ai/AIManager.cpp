/*
 * Reuses the same rivals from race to race. They are created at the start and switched off soon
 * after; PrepareCars switches them back on and gives each a body, parts near the player's level,
 * speeds that are a share of the player's and a place on the grid. Other methods pass race
 * settings on to all the rivals, and AIController asks back here for its strength and speed
 * curves.
 */
#include "race/ai/AIManager.h"

#include "engine/core/Random.h"
#include "engine/spline/SplineProjector.h"
#include "frame/data/Data.h"
#include "frame/shared/Tags.h"
#include "merge/MergeController.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "race/ai/AIController.h"
#include "race/ai/AISteering.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceDifficultyManager.h"
#include "track/road/TrackGenerator.h"

namespace vantorq {
namespace {

constexpr float kParkingDistance = 300;
/// Rivals pull away this much more briskly than the player.
constexpr float kAccelerationEdge = 1.3f;
constexpr float kHardestDifficulty = 1.3f;
constexpr float kEasiestDifficulty = 0.8f;

/// Within a level of the player's; 0 for none.
int DrawPartLevel(MergeType type, int playerLevel) {
    const bool tires = type == MergeType::Tires;
    const int lowest = tires ? 1 : 0, highest = tires ? 1 : MergeController::maxMergeLevel;
    if (playerLevel <= lowest) return 0;
    // Tires come out as 1 or not at all. For other parts a player at level 4 gives 3, 4 or 5,
    // capped at the highest level, and one at level 1 may give 0, which means no part.
    return std::clamp(Random::Range(playerLevel - 1, playerLevel + 2), lowest, highest);
}

}  // namespace

void AIManager::SpawnCars() {
    for (int i = 0; i < aiCount; ++i) {
        Node& car = Instantiate(aiCarPrefab, &node());
        car.SetPosition(car.Position() - kForward * kParkingDistance);
        aiCars.emplace_back(car.Get<AIController>())->aiIndex = i;
    }
    parking_ = After(0.5f, [this] {
        for (const auto& car : aiCars) car->node().SetActive(false);
    });
}

void AIManager::PrepareCars() {
    if (cancelSpawn) return;
    // A race prepared within the first half second would otherwise have its cars switched off by
    // the pending parking.
    parking_.Stop();

    for (const auto& car : aiCars) {
        car->node().SetActive(true);
        AssignCarBody(*car);
        AssignModifications(*car);
        AssignGhostSpeed(*car);
        car->carModifier->RemoveInactiveMods();
    }
    // The spline comes before the positions, which take each car's direction from its projector.
    AssignedSpline(TrackGenerator::instance->trackComputer);
    AssignPositions();
}

void AIManager::AssignCarBody(AIController& car) {
    const CarData* model = Data::GetRandomEnemyCarData();
    if (!model) return;
    car.carModifier->SpawnCarBody(car, *model);
    car.carModifier->AssignTag(Tags::kEnemyCar);
}

void AIManager::AssignModifications(AIController& car) {
    const PlayerController& player = PlayerCar();
    for (MergeType type : MergeItemPooler::instance->savedMergeItems) {
        const int level = DrawPartLevel(type, player.carModifier->GetActiveLevel(type));
        if (level > 0) car.carModifier->ActivateMod(type, level);
    }
    car.carModifier->ActiveBodyScript()->ChangeColor(aiCarColors[car.aiIndex % aiCarColors.size()]);

    const float share = car.difficulty = CalculateDifficulty();
    // With a share of 0.8 a player's base speed of 100 becomes 80, while acceleration comes to 0.8
    // * 1.3 = 1.04 of the player's.
    car.SetSpeed(player.baseSpeed * share, player.modSpeed * share,
                 share * player.accelerationRate * kAccelerationEdge);
}

void AIManager::AssignGhostSpeed(AIController& car) {
    car.ghostSpeedMultiplier = Lerp(minGhostSpeed, maxGhostSpeed, Ratio(car.aiIndex + 1, aiCars.size()));
    // Uses the race's difficulty, not the car's own: 1.3 gives 5, 1.05 gives 7.5 and 0.8 gives 10,
    // so in a harder race the afterburner lights at a smaller lead.
    car.distTriggerForGhost_off = Lerp(5, 10, InverseLerp(kHardestDifficulty, kEasiestDifficulty, difficulty));
}

void AIManager::AssignPositions() {
    const std::vector<Vec3> grid = TrackGenerator::instance->GetSpawnPoints(aiCount);
    for (const auto& car : aiCars) {
        // A rival for which the grid has no room sits the race out.
        if (car->aiIndex >= std::ssize(grid)) {
            car->node().SetActive(false);
            continue;
        }
        const Vec3 place = grid[car->aiIndex];
        car->node().SetPosition(place);
        car->node().SetForward(car->projector->Result().forward);
        car->node().Get<AISteering>()->splineOffsetX = place.x;
        // The cars are reused, so speed left from the last race would carry over to the grid.
        car->rb->SetVelocity({});
        car->rb->SetAngularVelocity({});
    }
}

void AIManager::AssignedSpline(Spline* spline) {
    for (const auto& car : aiCars) car->projector->SetSpline(spline);
}

void AIManager::AIcarsRotateReset() {
    for (const auto& car : aiCars) car->constraint->RotateReset();
}

void AIManager::CarsChangeConstraints(Lock constraints) {
    for (const auto& car : aiCars) car->rb->SetLocks(constraints);
}

void AIManager::AIcarsRoadLimitsActive(bool active) {
    for (const auto& car : aiCars) car->constraint->roadLimitsActive = active;
}

void AIManager::SetRaceMode(bool activate) {
    for (const auto& car : aiCars) car->SetRaceMode(activate);
}

float AIManager::GetAIStrength(double progress) const {
    return ghostCurves.at(static_cast<size_t>(RaceDifficultyManager::instance->difficulty)).Evaluate(progress);
}

float AIManager::GetFakeSpeed(double progress, int index) const {
    // A rival passes its randIndex, drawn below aiCount, so a shorter list of curves could make
    // at() throw.
    return fakeSpeedCurves.at(index).Evaluate(progress);
}

float AIManager::CalculateDifficulty() const {
    // A difficulty of 0.5 with a randomness of 0.1 gives 0.4 to 0.6; the floor at 0 keeps a wide
    // spread from giving a negative speed.
    return std::max(0.f, difficulty + Random::Range(-difficultyRandomness, difficultyRandomness));
}

}  // namespace vantorq
