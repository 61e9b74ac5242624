#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/WallClock.h"
#include "frame/data/CarLevelData.h"
#include "frame/data/List.h"
#include "frame/shared/PurchaseState.h"

namespace vantorq {

struct CarData;

/// A car that the player owns.
struct PlayerCarData {
    static constexpr std::string_view kClassName = "PlayerCarData";

    /// The car's id.
    int level = 0;
    bool isActive = false;

    bool operator==(const PlayerCarData&) const = default;

    static void Fields(auto&& field) {
        field("level", &PlayerCarData::level);
        field("isActive", &PlayerCarData::isActive);
    }
};

/// The player's progress on one level.
struct PlayerLevelData {
    static constexpr std::string_view kClassName = "PlayerLevelData";

    int level = 0;
    /// The sum of the fitted parts' levels when the level was last finished.
    int totalScore = 0;
    /// 0 until the level has been played.
    int bestRank = 0;
    bool isActiveLevel = false;

    bool IsLocked() const { return !isActiveLevel && bestRank == 0; }
    bool IsCompleted() const { return !isActiveLevel && bestRank > 0; }
    bool operator==(const PlayerLevelData&) const = default;

    static void Fields(auto&& field) {
        field("level", &PlayerLevelData::level);
        field("totalScore", &PlayerLevelData::totalScore);
        field("bestRank", &PlayerLevelData::bestRank);
        field("isActiveLevel", &PlayerLevelData::isActiveLevel);
    }
};

/// Holds a place in the save file; the skills themselves live in the preference store.
struct PlayerSkillData {
    static constexpr std::string_view kClassName = "PlayerSkillData";

    bool operator==(const PlayerSkillData&) const = default;

    static void Fields(auto&&) {}
};

/// The player save: owned cars, level progress and the timed events' start dates. As constructed it is a new player's.
struct PlayerData {
    static constexpr std::string_view kClassName = "PlayerData";

    /// The balances live in the preference store; these two only hold their places in the file.
    int currency_cash = 0;
    int currency_gem = 0;
    List<CarLevelData> playerCarLevelData = {CarLevelData{1, {1}, 1}};
    List<PlayerCarData> playerCarData = {PlayerCarData{1, true}};
    List<PlayerLevelData> playerLevelData = {PlayerLevelData{1, 0, 0, true}};
    std::optional<List<PlayerSkillData>> playerSkillData;
    /// By the event's position in the list of timed events.
    std::optional<List<WallClock::Moment>> timerInitDates;

    /// The id of the car being driven; 0 for none.
    int GetActiveCarIndex() const;
    bool IsCarOwned(const CarData& car) const;
    /// Owned for the active car, Unlocked for another that the player has, else Locked.
    PurchaseState GetCarPurchaseState(int carId) const;
    /// Adds the car if it is new, and makes it the only active one.
    void ActivateCar(int carId, bool saveImmediately);
    void ActivateCarLevel(int level, int carId);

    /// A level from 1 up gets a blank record if it has none.
    PlayerLevelData GetPlayerLevelData(int level);
    PlayerLevelData& CreatePlayerLevelData(int level, int rank, bool isActive);
    void ModifyPlayerLevelData(int level, int rank, int totalScore, bool isActive);

    bool operator==(const PlayerData&) const = default;

    static void Fields(auto&& field) {
        field("currency_cash", &PlayerData::currency_cash);
        field("currency_gem", &PlayerData::currency_gem);
        field("playerCarLevelData", &PlayerData::playerCarLevelData);
        field("playerCarData", &PlayerData::playerCarData);
        field("playerLevelData", &PlayerData::playerLevelData);
        field("playerSkillData", &PlayerData::playerSkillData);
        field("timerInitDates", &PlayerData::timerInitDates);
    }
};

}  // namespace vantorq
