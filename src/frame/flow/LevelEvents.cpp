/*
 * Turns what happens on the HUD into analytics calls on the current publisher services. Level
 * numbers are read from LevelManager at the moment of the call, so an event has to be fired before
 * the level moves on. Mini levels have a running number of their own, kept in miniLevelID_.
 */
#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "frame/flow/UIManager.h"
#include "frame/services/PublisherServices.h"
#include "race/flow/RaceDifficultyManager.h"
#include "track/level/LevelManager.h"

// All that the main HUD reports to the analytics.
namespace vantorq {
namespace {

int CurrentLevel() {
    return LevelManager::instance->currentLevel;
}

// The level number is part of the key and the status is the value: on level 7 a success is sent as
// Level_7 = "Level Completed".
EventParameters LevelStatus(std::string status) {
    return {{fmt::format("Level_{}", CurrentLevel()), std::move(status)}};
}

}  // namespace

// The mode picks the key and the level is its value, so a drift race on level 12 sends race_drift
// = 12. A mode other than Drift counts as race_regular.
void UIManager::FireRaceEvent(RaceMode mode, bool isCompleted) {
    const std::string difficulty(EnumName(RaceDifficultyManager::instance->difficulty));
    PublisherServices::Current().LogEvent(
        isCompleted ? "RaceFinished" : "RaceStarted",
        {{mode == RaceMode::Drift ? "race_drift" : "race_regular", CurrentLevel()}, {"difficulty", difficulty}});
}

void UIManager::FireLevelStartedEvent() {
    PublisherServices::Current().MissionStarted(CurrentLevel(), LevelStatus("Level Started"));
}

void UIManager::FireLevelSuccessEvent(bool isSucceeded) {
    PublisherServices& services = PublisherServices::Current();
    isSucceeded ? services.MissionCompleted(LevelStatus("Level Completed"))
                : services.MissionFailed(LevelStatus("Level Failed"));
}

void UIManager::FireMiniEvent(int equippedModLevel, MergeType modType) {
    PublisherServices::Current().MiniLevelStarted(miniLevelID_, {{"missionID", CurrentLevel()},
                                                                 {"miniMissionID", miniLevelID_},
                                                                 {"equippedModlevel", equippedModLevel},
                                                                 {"equippedModType", std::string(EnumName(modType))}});
    FinalizeMiniEvent(true);
    // Moves on only after the start was sent, so the id and the miniMissionID of one event agree:
    // with 4 here, both carry 4 and the next call sends 5.
    ++miniLevelID_;
}

void UIManager::FinalizeMiniEvent(bool completed) {
    completed ? PublisherServices::Current().MiniLevelCompleted() : PublisherServices::Current().MiniLevelFailed();
}

void UIManager::FireChallengerCompletedEvent(bool isWin) {
    PublisherServices::Current().LogEvent("ChallengerCompleted", {{"level", CurrentLevel()}, {"result", isWin}});
}

}  // namespace vantorq
