/*
 * Runs tweens and one animation clip through simulated time and checks values, callbacks and
 * logged problems. A tween starts at its factory call and is adjusted through the chained setters,
 * and it moves on only as RunSeconds plays frames. Callbacks write to locals captured by
 * reference, so those must outlive the frames that are run.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

using Tweens = EngineTest;

TEST_F(Tweens, EaseOutOutliveDeactivationAndCompleteOnce) {
    Node& node = Spawn();
    int completions = 0;
    Tween::Move(node, {8, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    node.SetActive(false);

    RunSeconds(1);
    // Of the first second, half goes to the delay. At half its time the eased move has covered
    // three quarters of the way: 8 * (1 - 0.5 * 0.5) = 6.
    EXPECT_NEAR(node.Position().x, 6, 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(node.Position().x, 8);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, NeverCompleteOnceStoppedOrDestroyed) {
    const auto fail = [] { ADD_FAILURE(); };
    Tween::Scale(Spawn(), 2, 0.1f).OnComplete(fail).Stop();
    Node& node = Spawn();
    // The zero-length tween destroys its own node from inside its update. Its completion must then
    // stay silent, and so must that of the move still pending on the same node.
    Tween::Scale(node, 2, 0).OnUpdate([&] { node.DestroyNow(); }).OnComplete(fail);
    Tween::Move(node, kUp, 0.1f).OnComplete(fail);
    RunSeconds(1);
}

TEST_F(Tweens, OnlyUnscaledAndInstantOnesRunThroughAPause) {
    int paused = 0, unscaled = 0, instant = 0;
    Time::SetScale(0);
    // Counting starts at 1, so a 0 left in `paused` proves that the callback was never called, not
    // even with the start value.
    Tween::Count(Spawn(), 1, 9, 0.1f, [&](int value) { paused = value; });
    Tween::Count(Spawn(), 1, 9, 0.1f, [&](int value) { unscaled = value; }).SetUnscaled();
    Tween::Count(Spawn(), 1, 9, 0, [&](int value) { instant = value; });
    RunSeconds(1);
    EXPECT_EQ(std::tuple(paused, unscaled, instant), std::tuple(0, 9, 9));
}

TEST_F(Tweens, JumpsArcAndTurnsGoBeyondAFullCircle) {
    Node& node = Spawn();
    Tween::Jump(node, {4, 0, 0}, 3, 1, 1);
    Tween::RotateBy(node, {0, 900, 0}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // At half time the jump is halfway along x and at the top of its arc. The turn has made 450
    // degrees, which reads back as 450 - 360 = 90.
    EXPECT_LT(Distance(node.Position(), {2, 3, 0}), 1e-3f);
    EXPECT_NEAR(node.Euler().y, 90, 0.01f);
}

TEST_F(Tweens, AClipFollowsItsCurveWithoutOvershootAndRestsOnItsLastPose) {
    std::vector<float> values;
    Animator& animator = Spawn().Add<Animator>();
    // Two neighbouring keys share the value 1. A curve that is smoothed through them would swell
    // above 1 between 0.1 and 0.9.
    animator.clips = {{"pop", {{{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0.5f}}, [&](float v) { values.push_back(v); }}}}};
    animator.Play("pop");
    RunSeconds(2);
    EXPECT_EQ(std::ranges::max(values), 1);
    EXPECT_EQ(values.back(), 0.5f);
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(Tweens, OneThatFailsIsLoggedOnceAndDropped) {
    Tween::Value(Spawn(), 0, 1, 0.1f, [](float scale) { Ref<Node>()->SetScale(scale); });
    RunSeconds(1);
    ExpectProblems(1);
}

}  // namespace
}  // namespace vantorq
