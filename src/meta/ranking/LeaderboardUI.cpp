/*
 * Builds the rows from the stored rank and score on waking, then runs a routine that shows the
 * race's points, adds them to the score and moves the rows. The award goes to realPlayerScore_ in
 * one step, and playerScore_ follows it in Update for the count on screen. Overtaking compares the
 * real score with each rival's and stores the new score and rank. The continue button stays locked
 * until that is done.
 */
#include "meta/ranking/LeaderboardUI.h"

#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/hud/MergeUI.h"
#include "meta/profile/FlagManager.h"
#include "meta/profile/GeoPluginManager.h"
#include "meta/ranking/RankSlot.h"
#include "race/flow/RankManager.h"

namespace vantorq {
namespace {

constexpr float kWinnersPoints = 500;
/// Each place behind the winner adds this to the divisor of the points.
constexpr float kPlacePenalty = 0.25f;
/// Points a second.
constexpr float kCountUpRate = 200;
/// The points stand alone for a while before the score takes them, and the rows move a little later still.
constexpr float kAwardDelay = 1.5f, kOvertakeDelay = 0.5f;

}  // namespace

void LeaderboardUI::Awake() {
    if (!Instance) Instance = this;
    // Both scores start equal, which keeps PlayerScoreOP idle until the points are awarded.
    playerScore_ = realPlayerScore_ = static_cast<float>(PreferenceManager::GetPlayerScore());
    FillRows();
    StartRoutine(OP());
}

void LeaderboardUI::Start() {
    MergeUI::instance->SetCanvas(true);
}

void LeaderboardUI::PlayerScoreOP() {
    if (playerScore_ == realPlayerScore_) return;
    // A winner's 500 points take 2.5 seconds to count up. The last step lands exactly on the
    // target, so the equality test above can end the count.
    playerScore_ = MoveTowards(playerScore_, realPlayerScore_, kCountUpRate * Time::Delta());
    PlayerScoreText->SetText(std::to_string(ToInt(playerScore_)));
}

void LeaderboardUI::FillRows() {
    const std::string& country = GeoPluginManager::instance->geoLocation.geoplugin_countryCode;
    PlayerRankSlot->ChangeOP(FlagManager::instance->GetFlag(country), {}, 0);

    for (RankSlot* slot : Slots) {
        const int rank = GetRank();
        // The type must be set before ChangeOP, which chooses by it what the row shows.
        slot->type = rank == 1 ? RankSlot::Type::TopRival : RankSlot::Type::Other;
        const Sprite flag = GetRandomFlag();
        slot->ChangeOP(flag, GetRandomName(), rank);
    }
}

// With five rows and the player at rank 100, successive calls give 99 down to 95. At rank 3 the
// base becomes 6, so they give 5 down to 1.
int LeaderboardUI::GetRank() {
    // Near the top, the rows above the player are simply the best there are.
    return std::max(PreferenceManager::GetPlayerRank(), static_cast<int>(Slots.size()) + 1) - index_++;
}

const std::string& LeaderboardUI::GetRandomName() const {
    return Random::Pick(Names);
}

Sprite LeaderboardUI::GetRandomFlag() {
    const auto drawn = Flags.begin() + Random::Range(0, static_cast<int>(Flags.size()) - 1);
    // The sprite is copied out first, because erasing invalidates the iterator. Each draw shortens
    // the list, so it must start with at least as many flags as there are rows.
    const Sprite flag = *drawn;
    Flags.erase(drawn);
    return flag;
}

Routine LeaderboardUI::OP() {
    UIManager::instance->continueButton->interactable = false;
    const auto placesBehind = static_cast<float>(RankManager::instance->GetPlayerRank() - 1);
    // First place earns the full 500; third place has two places behind the winner, a divisor of
    // 1.5, and earns 333.
    const float points = kWinnersPoints / (placesBehind * kPlacePenalty + 1);
    PtsText->SetText(fmt::format("+{} pts", ToInt(points)));
    co_await Seconds(kAwardDelay);

    realPlayerScore_ = playerScore_ + points;
    PlayerRankSlot->BigSizeOP();
    // The wait matches the time that the player's row takes to grow, so it is at full size when
    // the rows begin to move.
    co_await Seconds(kOvertakeDelay);

    OvertakeRivals();
    // The rank is read again here because OvertakeRivals may just have stored a better one.
    if (PreferenceManager::GetPlayerRank() == 1) PreferenceManager::SetPlayerKing();
    UIManager::instance->continueButton->interactable = true;
}

// The slots run upward, so the last rival outscored leaves its place and rank for the player. From
// rank 100 with 988600 points, 333 more make 988933: that beats ranks 99, 98 and 97, the last with
// 988900, but not 96 with 989000, so the player takes rank 97.
void LeaderboardUI::OvertakeRivals() {
    Vec2 place{0};
    int rank = 0;
    for (RankSlot* slot : Slots) {
        if (realPlayerScore_ <= static_cast<float>(slot->Score)) continue;
        place = UiRect::Of(*slot).AnchoredPosition();
        // The rank must be taken before DownActiveOP, which raises it on a numbered row.
        rank = slot->Rank;
        slot->DownActiveOP();
    }
    // Rows have ranks from 1 up, so 0 means that no rival was outscored and the player's row stays
    // put.
    if (rank == 0) return;
    PlayerRankSlot->ToPosOP(place, rank);
    PreferenceManager::SetPlayerScore(ToInt(realPlayerScore_));
    PreferenceManager::SetPlayerRank(rank);
}

}  // namespace vantorq
