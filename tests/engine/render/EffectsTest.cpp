/*
 * Counts particles and trail points while a node stands still, travels, stops or is switched off
 * and on. Travel moves the fixture's node between frames, so effects that depend on distance see
 * it in small steps.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

class EffectsTest : public EngineTest {
protected:
    void Travel(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            node.SetPosition(node.Position() + kForward * step);
        }
        // Each pass moves the node after its frame, so one more frame is needed for the last move
        // to be noticed.
        RunFrames();
    }

    Node& node = Spawn();
};

TEST_F(EffectsTest, ParticlesComeByTimeAndByDistanceUpToTheirLimit) {
    auto& smoke = node.Add<ParticleSystem>();
    smoke.lifetime = 100;
    smoke.maxParticles = 50;
    smoke.rateOverTime = 10;
    RunSeconds(2.05f);
    // 2.05 s at 10 a second make 20.5, and only whole particles come out. The odd 0.05 s keeps the
    // count away from the edge.
    EXPECT_EQ(smoke.ParticleCount(), 20);

    smoke.rateOverTime = 0;
    smoke.rateOverDistance = 2;
    Travel(5, 1);
    EXPECT_EQ(smoke.ParticleCount(), 30);
    Travel(1, 500);
    EXPECT_EQ(smoke.ParticleCount(), 30) << "a leap is no travel";
    // 20 units at 2 each would bring 40 more, but the limit cuts the total at 50.
    Travel(20, 1);
    EXPECT_EQ(smoke.ParticleCount(), 50);
}

TEST_F(EffectsTest, ABurstRunsOnceAndAgainOnEachActivation) {
    auto& pop = node.Add<ParticleSystem>();
    pop.looping = false;
    pop.bursts = {{12}};
    for (int run = 0; run < 2; ++run) {
        RunSeconds(0.5f);
        EXPECT_EQ(pop.ParticleCount(), 12);
        RunSeconds(1);
        EXPECT_FALSE(pop.IsPlaying());
        node.SetActive(false);
        node.SetActive(true);
    }
}

TEST_F(EffectsTest, StoppingReachesTheSystemsBelowAndLetsParticlesLiveOn) {
    auto& parent = node.Add<ParticleSystem>();
    auto& child = node.AddChild("Sparks").Add<ParticleSystem>();
    child.rateOverTime = 30;
    RunSeconds(0.5f);
    parent.Stop();
    RunSeconds(0.2f);
    // About 15 sparks were born in the first half second. They are still there after the stop,
    // which was called on the parent only.
    EXPECT_GT(child.ParticleCount(), 10);
    RunSeconds(1);
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(EffectsTest, ATrailGrowsWhileItEmitsAndThenFadesAway) {
    auto& trail = node.Add<TrailRenderer>();
    Travel(9, 1);
    // Ten frames see the node at 0 to 9, one point for each place.
    EXPECT_EQ(trail.PointCount(), 10);
    trail.emitting = false;
    Travel(40, 1);
    EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace vantorq
