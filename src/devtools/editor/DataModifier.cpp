/*
 * Rerolls each enemy car's stats and copies them to the first entry of allCarData with the same
 * level, so that the pair stays equal. The level sets the score, and the score sets the range of
 * each stat.
 */
#include "devtools/editor/DataModifier.h"

#include "engine/core/Random.h"
#include "frame/data/Data.h"

namespace vantorq::DataModifier {

void RandomizeStats() {
    for (CarData& car : Data::enemyCarData) {
        car.stats = GetRandStats(car.level);
        const auto forSale = std::ranges::find(Data::allCarData, car.level, &CarData::level);
        if (forSale != Data::allCarData.end()) forSale->stats = car.stats;
    }
}

CarStats GetRandStats(int carLevel) {
    const auto [boost, power, speed, handling] = GenerateRandomPartitions(GetScore(carLevel));
    return {.handling = handling, .speed = speed, .power = power, .boost = boost};
}

int GetScore(int carLevel) {
    constexpr int kPointsPerLevel = 8;
    return carLevel * kPointsPerLevel;
}

std::array<int, CarStats::kCount> GenerateRandomPartitions(int sum) {
    const int base = sum / CarStats::kCount;
    std::array<int, CarStats::kCount> values{};
    // A sum of 80 gives a base of 20 and offsets drawn between the bounds -10 and 11.
    for (int& value : values) value = base + Random::Range(-(base / 2), base / 2 + 1);
    return values;
}

}  // namespace vantorq::DataModifier
