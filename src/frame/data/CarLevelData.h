#pragma once

#include <string_view>
#include <vector>

namespace vantorq {

/// The cars on offer at one car level.
struct CarLevelData {
    static constexpr std::string_view kClassName = "CarLevelData";
    static constexpr int kNoCar = -1;

    int level = 0;
    /// Car ids.
    std::vector<int> offeredCarLevels;
    /// The id of the car taken there.
    int acquiredLevel = kNoCar;

    bool operator==(const CarLevelData&) const = default;

    static void Fields(auto&& field) {
        field("level", &CarLevelData::level);
        field("offeredCarLevels", &CarLevelData::offeredCarLevels);
        field("acquiredLevel", &CarLevelData::acquiredLevel);
    }
};

}  // namespace vantorq
