#pragma once

#include <string>

#include "frame/shared/RewardType.h"

namespace vantorq {

/// One row of the level table.
struct LevelData {
    int level = 0;
    /// What the player is heading for; the rows that share it fill its progress picture together.
    RewardType unlockable = RewardType::None;
    /// Given when the level starts.
    RewardType startReward = RewardType::None;
    /// Shown as the level's prize.
    RewardType viewReward = RewardType::None;

    std::string ToString() const;
    bool operator==(const LevelData&) const = default;
};

}  // namespace vantorq
