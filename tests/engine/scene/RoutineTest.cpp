/*
 * Checks when routines resume under different waits and time scales, and what ends them. The
 * Ticker counts its passes, so a count after a known number of frames tells how often a routine
 * was resumed. The fixture gives a test its own Ticker on a fresh node.
 */
#include "support/EngineTest.h"

namespace vantorq {
namespace {

struct Ticker : Component {
    Routine Tick(int times, Wait wait) {
        for (int i = 0; i < times; ++i) {
            ++ticks;
            co_await wait;
        }
    }
    Routine TickTwice() {
        co_await Tick(2, NextFrame());
        co_await Tick(2, NextFrame());
    }
    Routine DestroyOwnNode(std::shared_ptr<int> progress) {
        node().DestroyNow();
        *progress = 1;
        co_await NextFrame();
        *progress = 2;
    }

    int ticks = 0;
};

class Routines : public EngineTest {
protected:
    Ticker& ticker = Spawn().Add<Ticker>();
};

TEST_F(Routines, RunAtOnceAndThenOncePerWait) {
    // The first tick comes at once, inside StartRoutine, so the counts are one more than the waits
    // that end: 60 frames give 61, ten waits of 0.1 s give 11, and five at half speed give 6.
    // Seconds(0) still ends in the next frame when time stands still.
    const struct {
        Wait wait;
        float timeScale;
        int ticksInOneSecond;
    } cases[] = {{NextFrame(), 1, 61},       {Seconds(0), 0, 61},      {Seconds(0.1f), 1, 11},
                 {Seconds(0.1f), 0.5f, 6},   {Seconds(0.1f), 0, 1},    {RealSeconds(0.1f), 0, 11},
                 {NextPhysicsStep(), 1, 51}, {NextPhysicsStep(), 0, 1}};
    for (const auto& [wait, timeScale, expected] : cases) {
        Time::SetScale(timeScale);
        ticker.ticks = 0;
        ticker.StartRoutine(ticker.Tick(100, wait));
        RunSeconds(1);
        EXPECT_EQ(ticker.ticks, expected) << "kind " << static_cast<int>(wait.kind) << " at scale " << timeScale;
        ticker.StopAllRoutines();
    }
}

TEST_F(Routines, AnAwaitedRoutineRunsToItsEndWithoutLosingAFrame) {
    const RoutineHandle routine = ticker.StartRoutine(ticker.TickTwice());
    RunFrames(3);
    // Tick 1 comes at the start and tick 2 in frame 1. In frame 2 the first Tick ends and the
    // second begins at once with tick 3, leaving tick 4 for frame 3.
    EXPECT_EQ(ticker.ticks, 4);
    RunFrames();
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, SurviveDisablingButNotDeactivation) {
    ticker.StartRoutine(ticker.Tick(100, NextFrame()));
    ticker.SetEnabled(false);
    RunFrames();
    ticker.node().SetActive(false);
    ticker.node().SetActive(true);
    RunFrames(5);
    // One tick at the start and one while disabled; activating the node again does not bring the
    // routine back.
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(Routines, OneWhoseOwnerIsDestroyedUnderItEndsAtItsNextWaitAndIsFreed) {
    const auto progress = std::make_shared<int>(0);
    ticker.StartRoutine(ticker.DestroyOwnNode(progress));
    RunFrames(2);
    EXPECT_EQ(*progress, 1);
    // Only the test's own pointer is left, so the routine's copy went with its frame.
    EXPECT_EQ(progress.use_count(), 1);
}

}  // namespace
}  // namespace vantorq
