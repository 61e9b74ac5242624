#pragma once

#include <utility>
#include <vector>

namespace vantorq {

/// A row of the car-level catalogue, and an entry of the player's save.
struct CarLevelData {
    static constexpr int kNoCar = -1;

    CarLevelData() = default;
    CarLevelData(int carLevel, std::vector<int> offered, int acquired)
        : level(carLevel), offeredCarLevels(std::move(offered)), acquiredLevel(acquired) {}

    bool operator==(const CarLevelData&) const = default;

    int level = 0;
    /// Car ids: the default car, then the better one.
    std::vector<int> offeredCarLevels;
    /// The id of the car that was taken.
    int acquiredLevel = kNoCar;
};

}  // namespace vantorq
