/*
 * Checks how the player's world rank improves, both slowly by passing traffic on the merge screen
 * and in a jump after a race. LaunchRanked stores a starting rank, and OpenLeaderboard sets a
 * finishing place and opens the board as the end of a race would. A smaller number is a better
 * rank, and 1 is the limit.
 */
#include "engine/scene/Scene.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceStore.h"
#include "meta/MetaTest.h"
#include "meta/ranking/CarInfoHandler.h"
#include "meta/traffic/IdleTrafficCarsManager.h"
#include "race/flow/RankManager.h"
#include "race/flow/RankUI.h"

namespace vantorq {
namespace {

class Ranking : public MetaTest {
protected:
    void LaunchRanked(int rank) { LaunchAt(kQuietLevel, fmt::format(R"("PlayerRank": {})", rank)); }

    /// As after a race that was finished in that place.
    static void OpenLeaderboard(int place) {
        // Traffic that is passed also improves the rank, which would blur the effect of the race
        // points.
        IdleTrafficCarsManager::Instance->node().SetActive(false);
        RankManager::instance->playerRank->SetRank(place);
        UIManager::instance->LeaderboardActive();
    }
};

TEST_F(Ranking, PassingTrafficClimbsTheRankingAndTheStripFollows) {
    LaunchRanked(500);
    int rank = 500;
    // Looking once a second catches a rank that gets worse for a moment, which a single check at
    // the end would miss.
    for (int second = 0; second < 40; ++second) {
        game->Run(1);
        ASSERT_LE(PreferenceManager::GetPlayerRank(), rank);
        rank = PreferenceManager::GetPlayerRank();
    }
    EXPECT_LT(rank, 495);
    // The strip shows one place ahead and two behind: at rank 490 it reads #489 to #492.
    for (int shown = rank - 1; shown <= rank + 2; ++shown) EXPECT_TRUE(Shows(fmt::format("#{}", shown)));
}

TEST_F(Ranking, TheBestPlacesAreNotWonInTrafficAndNoneIsBelowOne) {
    LaunchRanked(1);
    game->Run(40);
    EXPECT_EQ(PreferenceManager::GetPlayerRank(), 1);
    EXPECT_FALSE(Shows("#0"));
    // The cars around a leader get ranks too, and those must not fall to 0 either.
    for (const CarInfoHandler* car : Scene::FindAll<CarInfoHandler>()) EXPECT_GE(car->rank, 1);
}

TEST_F(Ranking, ThePlayersCarFliesTheChosenFlag) {
    LaunchAt(kQuietLevel, R"("PlayerFlagIndex": 3)");
    EXPECT_EQ(Main::instance->playerObject->Get<CarInfoHandler>()->flag.Name(), "flags/de.png");
}

TEST_F(Ranking, ARacesPointsOvertakeTheRivalsThatTheyOutscore) {
    // The same start at 100 gains five places with 500 points and two with 285. From rank 3 the
    // gain stops at 1.
    const struct {
        int rank, place;
        const char* points;
        int newRank;
    } cases[] = {{100, 1, "+500 pts", 95}, {100, 4, "+285 pts", 98}, {6, 1, "+500 pts", 2}, {3, 1, "+500 pts", 1}};
    for (const auto& [rank, place, points, newRank] : cases) {
        LaunchRanked(rank);
        OpenLeaderboard(place);
        game->Run(1);
        EXPECT_TRUE(Shows(points));
        EXPECT_FALSE(CanPress("continue"));
        // After one second the points are on show but the rank is not saved yet; it is by the
        // third second, when the button appears.
        EXPECT_EQ(PreferenceManager::GetPlayerRank(), rank) << "quitting now must lose nothing";

        game->Run(2);
        EXPECT_TRUE(CanPress("continue"));
        EXPECT_EQ(PreferenceManager::GetPlayerRank(), newRank);
        // The flag is 1 when the new rank is 1 and 0 otherwise.
        EXPECT_EQ(PreferenceStore::Current().GetInt("PlayerIsKing"), newRank == 1);
    }
}

}  // namespace

}  // namespace vantorq
