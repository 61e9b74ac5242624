/*
 * Holds a car's identity, finds its displays on waking and refreshes the name tag whenever
 * UpdateInfoOP replaces the identity. Passes go through rankChanger, which moves the car and can
 * store its old place as the player's.
 */
#include "meta/ranking/CarInfoHandler.h"

#include "frame/store/PreferenceManager.h"
#include "race/ai/AIController.h"
#include "race/drive/PlayerController.h"
#include "race/flow/RankUI.h"
#include "screens/hud/AICarUI.h"

namespace vantorq {
namespace {

/// The best places are won only in races.
constexpr int kReservedRanks = 10;

}  // namespace

void CarInfoHandler::Awake() {
    IsPlayer = node().Get<PlayerController>() != nullptr;
    // Inactive children are searched too, so displays that start hidden are still found.
    rankUI = node().GetInChildren<RankUI>(Search::IncludeInactive);
    uiController = node().GetInChildren<AICarUI>(Search::IncludeInactive);
    if (uiController) uiController->infoHandler = this;
}

void CarInfoHandler::UpdateInfoOP(RankSlot::Type newType, std::string newName, Sprite newFlag, int newScore,
                                  int newRank) {
    type = newType;
    name = std::move(newName);
    flag = std::move(newFlag);
    if (newScore != 0) score = newScore;
    if (newRank != 0) rank = newRank;
    CallCompsUpdate();
}

void CarInfoHandler::CallCompsUpdate() {
    if (uiController) uiController->CompsUpdate();
}

void CarInfoHandler::rankChanger(bool rankUP, int multipler) {
    if (node().GetInParent<AIController>()) return;
    // The place is stored before the car gives it up: passing a car at rank 40 stores 40 and moves
    // the car to 41. A car at rank 10 or better moves as well, but leaves the stored rank alone.
    if (multipler == 1 && rank > kReservedRanks) PreferenceManager::SetPlayerRank(rank);
    rank = std::max(1, rank + (rankUP ? multipler : -multipler));
}

}  // namespace vantorq
