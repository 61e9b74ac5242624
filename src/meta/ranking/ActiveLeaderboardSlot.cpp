/*
 * Shows a rank and a name, and keeps the name it was handed so that the strip can pass it on; a
 * rank below 1 hides the row.
 */
#include "meta/ranking/ActiveLeaderboardSlot.h"

#include "engine/ui/Label.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {

void ActiveLeaderboardSlot::ChangeValues(int rank, std::string name) {
    name_ = std::move(name);
    if (IsPlayer) rank = PreferenceManager::GetPlayerRank();
    NameText->SetText(IsPlayer ? PreferenceManager::GetPlayerName() : name_);
    RankText->SetText(fmt::format("#{}", rank));
    // Nobody is ahead of the champion.
    node().SetActive(rank >= 1);
}

}  // namespace vantorq
