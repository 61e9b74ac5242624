/*
 * Finds and edits the player's car and level records by linear search on `level`, which in a car
 * record holds the car's id. Ownership is not stored as such: a car is Locked exactly when it has
 * no record. The car methods can write the save themselves, while the level record methods change
 * memory only and leave saving to their callers.
 */
#include "frame/data/PlayerData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "frame/data/Data.h"

namespace vantorq {

int PlayerData::GetActiveCarIndex() const {
    const auto active = std::ranges::find_if(playerCarData, &PlayerCarData::isActive);
    return active == playerCarData.end() ? 0 : active->level;
}

bool PlayerData::IsCarOwned(const CarData& car) const {
    return GetCarPurchaseState(car.level) != PurchaseState::Locked;
}

PurchaseState PlayerData::GetCarPurchaseState(int carId) const {
    const auto car = std::ranges::find(playerCarData, carId, &PlayerCarData::level);
    if (car == playerCarData.end()) return PurchaseState::Locked;
    return car->isActive ? PurchaseState::Owned : PurchaseState::Unlocked;
}

void PlayerData::ActivateCar(int carId, bool saveImmediately) {
    if (GetCarPurchaseState(carId) == PurchaseState::Locked) playerCarData.push_back({carId});
    // Runs after the push, because a new record starts inactive. With cars 1 (active) and 3,
    // activating 3 switches 1 off in the same pass.
    for (PlayerCarData& car : playerCarData) car.isActive = car.level == carId;
    if (saveImmediately) Data::SavePlayerData();
}

void PlayerData::ActivateCarLevel(int level, int carId) {
    const auto record = std::ranges::find(Data::allCarLevelData, level, &CarLevelData::level);
    if (record == Data::allCarLevelData.end()) return Log::Info("CAR LEVEL OUT OF INDEX");
    record->acquiredLevel = carId;
    playerCarLevelData.push_back(*record);
    Data::SavePlayerData();
}

PlayerLevelData PlayerData::GetPlayerLevelData(int level) {
    if (level <= 0) return {};
    const auto record = std::ranges::find(playerLevelData, level, &PlayerLevelData::level);
    return record == playerLevelData.end() ? CreatePlayerLevelData(level, 0, false) : *record;
}

// Appends without looking for an existing record. The reference points into the vector, so it
// holds only until the list next grows.
PlayerLevelData& PlayerData::CreatePlayerLevelData(int level, int rank, bool isActive) {
    return playerLevelData.emplace_back(PlayerLevelData{level, 0, rank, isActive});
}

void PlayerData::ModifyPlayerLevelData(int level, int rank, int totalScore, bool isActive) {
    const auto found = std::ranges::find(playerLevelData, level, &PlayerLevelData::level);
    // A missing record is appended blank, then overwritten whole like a found one.
    PlayerLevelData& record = found == playerLevelData.end() ? playerLevelData.emplace_back() : *found;
    record = {level, totalScore, rank, isActive};
}

}  // namespace vantorq
