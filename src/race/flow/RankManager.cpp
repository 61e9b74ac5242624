/*
 * Sorts the markers by how far their cars have come along the track and gives them their places.
 * Init gathers the markers and must run before Update has anything to do. Outside a drift race
 * GetPlayerRank reads the place back from the player's marker; in one it ignores the sorting.
 */
#include "race/flow/RankManager.h"

#include "engine/core/Log.h"
#include "engine/spline/SplineProjector.h"
#include "engine/ui/controls/Slider.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RankUI.h"

namespace vantorq {

void RankManager::Init() {
    const std::vector<RankUI*> rivals = node().GetAllInChildren<RankUI>();
    ranks_.assign(rivals.begin(), rivals.end());
    // Added by hand, so the player's marker must not lie below this node as well, or it would take
    // two places.
    ranks_.push_back(playerRank);
    placesHandedOut_ = false;
    SetActivePlayerRank(false);
}

void RankManager::SetActivePlayerRank(bool activate) {
    playerRank->SetActive(activate);
}

void RankManager::Update() {
    if (ranks_.empty()) return;
    if (Main::instance->isLevelCompleted) {
        playerRank->node().SetActive(false);
        SetEnabled(false);
        return;
    }

    const auto isAhead = [](const auto& a, const auto& b) { return a->projector->Percent() > b->projector->Percent(); };
    // The flag forces a first round even if the markers happen to start in order. After that, work
    // is done only when someone overtakes.
    if (placesHandedOut_ && std::ranges::is_sorted(ranks_, isAhead)) return;
    std::ranges::stable_sort(ranks_, isAhead);
    // With a preExistingPlayerCount of 2 the leader gets place 3.
    for (int place = preExistingPlayerCount; const auto& marker : ranks_) marker->SetRank(++place);
    placesHandedOut_ = true;
}

int RankManager::GetPlayerRank() const {
    if (!RaceManager::instance->isRaceDrift) return playerRank->GetCurrentRank();
    const float progress = UIManager::instance->driftProgressFill->Value();
    Log::Info("rate : {}", progress);
    return DriftRank(progress);
}

int RankManager::DriftRank(float progress) {
    // The limits belong to the better place: 0.62 earns second, 0.61 third.
    return progress >= 0.96f ? 1 : progress >= 0.62f ? 2 : progress >= 0.3f ? 3 : 4;
}

}  // namespace vantorq
