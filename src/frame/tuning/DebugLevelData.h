#pragma once

#include <string_view>

#include "frame/shared/RewardType.h"

namespace vantorq {

/// One row of the level reward table, as the designer sets it. LevelData explains the rewards.
struct DebugLevelData {
    static constexpr std::string_view kClassName = "DebugLevelData";

    int level = 0;
    RewardType unlockable = RewardType::None;
    RewardType startReward = RewardType::None;
    RewardType viewReward = RewardType::None;

    void ResetData(int newLevel) { *this = {newLevel}; }
    bool operator==(const DebugLevelData&) const = default;

    static void Fields(auto&& field) {
        field("level", &DebugLevelData::level);
        field("unlockable", &DebugLevelData::unlockable);
        field("startReward", &DebugLevelData::startReward);
        field("viewReward", &DebugLevelData::viewReward);
    }
};

}  // namespace vantorq
