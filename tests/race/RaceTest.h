#pragma once

#include <fmt/core.h>

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "frame/shared/RaceMode.h"
#include "merge/MergeController.h"
#include "race/ai/AIController.h"
#include "race/ai/AIManager.h"
#include "race/drift/DriftManager.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/flow/RaceManager.h"
#include "race/powerups/Collectible.h"
#include "support/GameTest.h"
#include "track/obstacles/Obstacle.h"
#include "track/traffic/TrafficCar.h"
#include "track/traffic/TrafficManager.h"

namespace vantorq {

/// The whole game on a level without introductions, with short cuts into a race.
class RaceTest : public GameTest {
protected:
    static PlayerController& Car() { return PlayerCar(); }

    void LaunchLevel(int level = 6) {
        Launch(fmt::format(R"({{"fakeLevel": {0}, "tutorialPlayed_fever": 1, "tutorialPlayed_drag": 1,
            "nosTutorialPlayed": 1, "BoostersTutorialPlayed": 1, "ModRewardTutorialPlayed": 1, "spin_unlocked": 1,
            "mode-drift": 1, "GarageLevelIsPlayed{0}": 1}})",
                           level));
    }
    /// Gives the car the speed of that catalogue car with that total part level.
    static void Tune(int carId, int partLevels) {
        const int stat = 2 * carId + 3;
        Car().UpdateBaseSpeed(stat);
        Car().UpdateUpgradeMultiplier(stat * 0.005f);
        Car().UpdateModSpeed(partLevels);
    }
    void LineUp(RaceMode mode = RaceMode::Regular, bool easy = true) {
        RaceDifficultyManager::instance->CalculateDifficulty(easy ? 192 : 0);
        StartRace(mode);
    }
    /// On the start line, at the rating that the race button shows.
    void StartRace(RaceMode mode) {
        mode == RaceMode::Drift ? DriftManager::instance->StartDriftRace() : MergeController::instance->OnStartRace();
        ASSERT_TRUE(game->RunUntil([] { return RaceManager::instance->raceReady; }, 5));
        game->Run(0.5f);
    }
    /// Leaves the car alone on the bare road.
    static void ClearTheRoad() {
        for (Obstacle* obstacle : Scene::FindAll<Obstacle>()) obstacle->node().SetActive(false);
        for (Collectible* pickup : Scene::FindAll<Collectible>()) pickup->node().SetActive(false);
        for (const auto& rival : AIManager::instance->aiCars) rival->node().SetActive(false);
        if (TrafficManager::instance) TrafficManager::instance->SetEnabled(false);
        for (TrafficCar* car : Scene::FindAll<TrafficCar>()) car->node().SetActive(false);
    }
    void HoldToStart() { game->Press(Grip()); }
    static Vec2 Grip() { return Screen::Size() * Vec2(0.5f, 0.6f); }
};

}  // namespace vantorq
