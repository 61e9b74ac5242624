/*
 * Fills the reward rows found among the children and keeps them, so that the row of the player's
 * own place can be looked up afterwards. Init has to run before GetActiveRewardViewer can find a
 * row.
 */
#include "screens/result/RankRewardViewManager.h"

#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "race/flow/RaceManager.h"
#include "screens/result/RankRewardViewer.h"
#include "track/level/LevelManager.h"

namespace vantorq {

void RankRewardViewManager::Init(int playerRank, bool hideOthers) {
    constexpr float kOthersAlpha = 0.4f;
    const bool stacked = hideOthers || RaceManager::instance->isRaceDrift;
    ranks_.clear();
    for (RankRewardViewer* row : node().GetAllInChildren<RankRewardViewer>()) {
        ranks_.push_back(row);
        // The size after the push is the place: the first row found is 1, the second 2, so the
        // order of the children decides what a row pays.
        const int place = static_cast<int>(ranks_.size());
        const bool active = place == playerRank;
        row->SetVisibility(active, DiamondManager::CalculateReward(LevelManager::instance->currentLevel, place),
                           MoneyManager::instance->CalculateReward(place), active ? activeRankColor : inactiveRankColor,
                           hideOthers ? 0 : kOthersAlpha);
        // Whichever row is active then shows up in the first row's spot.
        if (stacked) row->node().SetLocalPosition(ranks_.front()->node().LocalPosition());
    }
}

RankRewardViewer* RankRewardViewManager::GetActiveRewardViewer() const {
    for (RankRewardViewer* row : ranks_) {
        if (row->isActive) return row;
    }
    // Reached before Init, or when playerRank matches no row, such as rank 4 with three rows.
    return nullptr;
}

}  // namespace vantorq
