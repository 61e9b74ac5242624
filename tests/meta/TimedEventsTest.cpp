/*
 * Checks the events that depend on the clock: how the time left is written, when the car tiers
 * unlock, and how start dates and periods are kept. The tests shift the clock instead of waiting,
 * then run the game briefly so that the timers are checked again.
 */
#include "frame/data/Data.h"
#include "meta/MetaTest.h"
#include "meta/timers/TimeEventsManager.h"

namespace vantorq {
namespace {

using namespace std::chrono_literals;
using TimedEvents = MetaTest;

TEST(TimeLeft, ReadsAsAClockUpToADayAndThenInDays) {
    // Exactly 24 hours still reads as a clock. Beyond that, days are rounded up: 100 hours are a
    // little over four days and read as 5. A time that has passed reads as zero.
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {1h + 2min + 3s, "01:02:03"}, {24h, "24:00:00"}, {25h, "2 days"}, {100h, "5 days"}, {-5s, "00:00:00"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(FormatTimeLeft(left), text);
}

TEST_F(TimedEvents, TiersUnlockAsTheClockMovesEitherWay) {
    LaunchAt(kQuietLevel);
    const auto& tuning = Data::mainParameters.gameParameters;
    game->Run(2);
    EXPECT_FALSE(PreferenceManager::IsUnlocked("event-supercars-rare"));

    game->ShiftClock(tuning.tier2_hours * kHour);
    game->Run(2);
    EXPECT_TRUE(PreferenceManager::IsUnlocked("event-supercars-rare"));
    EXPECT_FALSE(PreferenceManager::IsUnlocked("event-supercars-epic"));

    // This puts the clock tier3_hours + 1 hours before the time of the launch, and the next tier
    // unlocks all the same.
    game->ShiftClock(-(tuning.tier2_hours + tuning.tier3_hours + 1) * kHour);
    game->Run(2);
    EXPECT_TRUE(PreferenceManager::IsUnlocked("event-supercars-epic"));
}

TEST_F(TimedEvents, StartDatesAreSaved) {
    LaunchAt(kQuietLevel);
    const auto saved = Data::LoadPlayerData().timerInitDates;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 6u);
    game->Run(5);
    Restart();
    // The date must be the one saved before the five seconds ran, so a restart does not begin the
    // countdown again.
    EXPECT_EQ(TimeEventsManager::instance->timeEvents.front().initDate, saved->front());
}

TEST_F(TimedEvents, APeriodOfZeroCompletesOnceACheck) {
    LaunchAt(kQuietLevel, R"("spin_unlocked": 1, "Free Spin": 1)");
    Data::mainParameters.rvParameters.rvSpin_freeEveryHours = 0;
    // The timers are loaded again so that they take up the period set above.
    TimeEventsManager::instance->LoadTimers();
    game->Run(3);
    EXPECT_TRUE(PreferenceManager::GetFreeSpinActive());
}

}  // namespace

}  // namespace vantorq
