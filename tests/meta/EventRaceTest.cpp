/*
 * Plays single legs of the timed race event and checks the miles, the payout and the level that
 * they leave in the preferences. RunALeg stores the starting scores, puts the player first and
 * switches the inactive event screen on, after which the tests read both the screen and the store.
 * The gain of a rival is also checked alone, as a plain function.
 */
#include "engine/scene/Scene.h"
#include "meta/MetaTest.h"
#include "meta/event/TimeEventRaceManager.h"
#include "meta/event/TimeEventRaceSlot.h"
#include "race/flow/RankManager.h"
#include "race/flow/RankUI.h"

namespace vantorq {
namespace {

class EventRace : public MetaTest {
protected:
    /// As after a race that the player won.
    void RunALeg(std::string_view store) {
        LaunchAt(kQuietLevel, store);
        RankManager::instance->playerRank->SetRank(1);
        // The search has to include inactive objects, because the event screen is still off at
        // this point.
        Scene::Find<TimeEventRaceManager>(Search::IncludeInactive)->SetActive(true);
        game->Run(6);
    }
};

TEST(EventRaceGains, RivalsSlowAsTheyNearTheGoal) {
    EXPECT_EQ(TimeEventRaceSlot::RivalGain(1, 100, 0.6f), 260);
    EXPECT_EQ(TimeEventRaceSlot::RivalGain(2, 25, 0.8f), 31);
    // At a progress of 1 a rival gains nothing.
    EXPECT_EQ(TimeEventRaceSlot::RivalGain(1, 100, 1), 0);
}

TEST_F(EventRace, ALegAddsMilesAndLeadsOnToTheLeaderboard) {
    RunALeg(R"("TimeEventCarScore0": 300)");
    EXPECT_TRUE(Shows("Be the first to reach 1000 miles"));
    EXPECT_TRUE(Shows("476"));
    EXPECT_EQ(PreferenceManager::GetTimeEventCarScore(0), 476);
    EXPECT_TRUE(ComesToShow("WORLD RANKING", 3));
    EXPECT_EQ(PreferenceManager::GetTimeEventRaceLevel(), 1);
}

TEST_F(EventRace, TwoArrivalsPayThePlayerAndRaiseTheLevelOnce) {
    // The first test shows that a win adds 176 miles, so 900 would become 1076; the score is held
    // at the goal of 1000.
    RunALeg(R"("TimeEventCarScore0": 900, "TimeEventCarScore1": 998, "Diamond": 0)");
    game->Run(2);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 3);
    EXPECT_EQ(PreferenceManager::GetTimeEventRaceLevel(), 2);
    for (int racer = 0; racer < 6; ++racer) EXPECT_EQ(PreferenceManager::GetTimeEventCarScore(racer), 1000);
}

// The scores are added to, so the two ends of the int range show that a stored extreme does not
// stop the leg from reaching its leaderboard.
TEST_F(EventRace, NumbersAtTheEndsOfTheirRangeLeaveTheLegRunning) {
    for (const char* end : {"2147483647", "-2147483648"}) {
        RunALeg(
            fmt::format(R"("TimeEventRaceLevel": {0}, "TimeEventCarScore0": {0}, "TimeEventCarChance1": {0})", end));
        EXPECT_TRUE(ComesToShow("WORLD RANKING", 3)) << end;
    }
}

}  // namespace

}  // namespace vantorq
