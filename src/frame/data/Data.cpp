/*
 * Answers questions about the loaded tables: it looks up cars and levels, picks random cars, and
 * works out unlock progress and expected failures. Lookups return pointers into the static tables,
 * so these must be loaded first and left unchanged while a pointer is in use. The progress figures
 * are all worked out from the group of rows that share an unlockable.
 */
#include "frame/data/Data.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

// Scans from the front, so the first of two rows with the same level wins.
template <class Row>
const Row* FindLevel(const std::vector<Row>& rows, int level) {
    const auto row = std::ranges::find(rows, level, &Row::level);
    return row == rows.end() ? nullptr : &*row;
}

template <class To, class From>
std::vector<To> ConvertRows(std::span<const From> rows) {
    std::vector<To> converted;
    // The values are matched by position, so both row types must declare these four fields in this
    // order.
    for (const From& row : rows) converted.push_back({row.level, row.unlockable, row.startReward, row.viewReward});
    return converted;
}

const CarData* PickFrom(const std::vector<CarData>& cars) {
    return cars.empty() ? nullptr : &Random::Pick(cars);
}

/// The levels, in rising order, that head for the same unlock as this row.
std::vector<int> UnlockGroup(const LevelData& row) {
    std::vector<int> levels;
    // The result rises only because the table is kept sorted by level.
    for (const LevelData& other : Data::allLevelData) {
        if (other.unlockable == row.unlockable) levels.push_back(other.level);
    }
    return levels;
}

}  // namespace

std::vector<LevelData> Data::DebugToRealLevelData(std::span<const DebugLevelData> rows) {
    return ConvertRows<LevelData>(rows);
}

std::vector<DebugLevelData> Data::LevelToDebugLevelData(std::span<const LevelData> rows) {
    return ConvertRows<DebugLevelData>(rows);
}

const CarData* Data::GetCarData(int carId) {
    return FindLevel(allCarData, carId);
}

const CarData* Data::GetActiveCarData() {
    return GetCarData(playerData.GetActiveCarIndex());
}

const CarData* Data::GetRandomCarData() {
    return PickFrom(allCarData);
}

const CarData* Data::GetRandomEnemyCarData() {
    return PickFrom(enemyCarData);
}

const CarLevelData* Data::GetCarLevelData(int level) {
    const CarLevelData* record = FindLevel(allCarLevelData, level);
    if (!record) Log::Info("CAR LEVEL DATA CANNOT BE FOUND");
    return record;
}

bool Data::CanPurchaseNewCars(int gems) {
    // Ids rank the cars. With none owned this stays 0, so any car with an id from 1 counts as
    // better.
    int bestOwned = 0;
    for (const PlayerCarData& car : playerData.playerCarData) bestOwned = std::max(bestOwned, car.level);
    return std::ranges::any_of(allCarData,
                               [&](const CarData& car) { return car.cost < gems && car.level > bestOwned; });
}

int Data::GetModUnlockLevel(RewardType type) {
    // Searches the reward shown as the prize, not the one given at the start.
    const auto row = std::ranges::find(allLevelData, type, &LevelData::viewReward);
    return row == allLevelData.end() ? kUnreachedLevel : row->level;
}

float Data::GetModUnlockPercentageIncrement(const LevelData& row) {
    return Ratio(1, UnlockGroup(row).size());
}

float Data::GetModUnlockPercentage2(int level) {
    const LevelData* row = FindLevel(allLevelData, level);
    if (!row) return 0;
    const std::vector<int> group = UnlockGroup(*row);
    // Counts the group's rows before this one: in a group of levels 3, 4, 5 and 6, level 5 gives 2
    // / 4 = 0.5, and level 3 gives 0.
    return Ratio(std::ranges::find(group, level) - group.begin(), group.size());
}

int Data::GetModUnlockPercentage() {
    const std::vector<int> group = UnlockGroup(LevelManager::instance->currentLevelData);
    // Divides by the span of levels, not the number of rows, and rounds up: levels 3 to 5 give 100
    // / 3, so 34.
    return group.empty() ? 0 : CeilToInt(100.0 / (group.back() - group.front() + 1));
}

std::vector<float> Data::GetAllFailCountFromFormula(const DebugDifficultyFormula& formula, int count) {
    std::vector<float> failCounts;
    for (int level = 1; level <= count; ++level) failCounts.push_back(GetFailCountFromFormula(formula, level));
    return failCounts;
}

float Data::GetFailCountFromFormula(const DebugDifficultyFormula& formula, int level) {
    // Levels below 1 count as level 1, which keeps the index from going negative.
    const int index = std::max(level, 1) - 1;
    const int chapter = index / kLevelsPerChapter;
    const float base = formula.bases.at(index % kLevelsPerChapter);
    const auto& growth = formula.incrementals.at(index % kLevelsPerChapter);
    if (growth.mode == DifficultyIncrementMode::Inc) return base + growth.value1 * chapter;

    // Here the growth alternates: odd chapters add value1 and even ones value2, counting from 0.
    // Chapter 3 has one even step, so it adds 2 * value1 + value2 to the base.
    const int evenChapters = chapter / 2;
    return base + growth.value1 * (chapter - evenChapters) + growth.value2 * evenChapters;
}

}  // namespace vantorq
