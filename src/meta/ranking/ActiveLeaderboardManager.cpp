/*
 * Fills the strip around the player's stored rank and, after an overtake, passes the rivals' names
 * down a row and draws a new one for the row ahead. The new rank must be stored before SlotsUpdate
 * is called, since it is read from the preferences.
 */
#include "meta/ranking/ActiveLeaderboardManager.h"

#include "engine/ui/UiTween.h"
#include "frame/audio/SoundManager.h"
#include "frame/store/PreferenceManager.h"
#include "meta/ranking/ActiveLeaderboardSlot.h"
#include "meta/ranking/LeaderboardManager.h"

namespace vantorq {

void ActiveLeaderboardManager::Awake() {
    if (!Instance) Instance = this;
    if (PreferenceManager::GetFakeLevel() == 1) node().SetActive(false);
}

void ActiveLeaderboardManager::CreateBoard() {
    // At rank 50 the four rows receive 49, 50, 51 and 52.
    int rank = PreferenceManager::GetPlayerRank() - 1;
    for (ActiveLeaderboardSlot* slot : slots) slot->ChangeValues(rank++, LeaderboardManager::Instance->GetRandomName());
}

void ActiveLeaderboardManager::SlotsUpdate() {
    const int rank = PreferenceManager::GetPlayerRank();
    const auto& [ahead, player, behind, last] = slots;
    // The rows are filled from the bottom up, because each takes its name from a row that must not
    // have been overwritten yet.
    last->ChangeValues(rank + 2, behind->Name());
    behind->ChangeValues(rank + 1, ahead->Name());
    player->ChangeValues(rank, {});
    ahead->ChangeValues(rank - 1, LeaderboardManager::Instance->GetRandomName());
    SoundManager::Play(SoundFX::CarWhooshes);
}

void ActiveLeaderboardManager::SetVisibility(bool active, float time) {
    fade_.Stop();
    fade_ = UiTween::Fade(*group, active ? 1 : 0, time);
}

}  // namespace vantorq
