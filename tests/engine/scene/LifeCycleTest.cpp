/*
 * Pins down when components wake, start, update and die, when a destroyed node is really gone, and
 * how a node keeps its pose under a new parent. Probes write their callbacks into one shared list,
 * which the fixture empties for a new test and TakeCalls empties on reading, so an expectation
 * sees only the calls since the last reading. Loads and deferred destruction take effect inside a
 * frame, so their results are read after RunFrames.
 */
#include "support/EngineTest.h"

namespace vantorq {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Probe : public Component {
    void Note(std::string_view call) { calls.push_back(fmt::format("{} {}", node().Name(), call)); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class EarlyProbe : public Probe {};

// The probe added second is woken first, so the two orders can be told apart: awake and enable
// follow WakeFirst, while start and update follow the order of adding.
void ComposeTwoProbes(SceneBuilder& scene) {
    scene.AddRoot("late").Add<Probe>();
    scene.AddRoot("early").Add<EarlyProbe>();
    scene.WakeFirst<EarlyProbe>();
}

class LifeCycle : public EngineTest {
protected:
    LifeCycle() : EngineTest({{"Two probes", ComposeTwoProbes}}) { calls.clear(); }
};

TEST_F(LifeCycle, TheOldSceneDiesThenAllWakeInTheStatedOrderThenAllStart) {
    Spawn("old").Add<Probe>();
    const Ref<Node> survivor = Spawn();
    survivor->MakePersistent();
    SceneLoader::Load(0);
    // Drops the waking of the old probe. The load has not touched the old scene yet, so its
    // disable and destroy still fall in the frame below.
    TakeCalls();

    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("old disable", "old destroy", "early awake", "early enable", "late awake",
                                         "late enable", "late start", "early start", "late update", "early update"));
    EXPECT_TRUE(survivor);
}

TEST_F(LifeCycle, AHeldLoadWaitsAtNineTenthsUntilReleased) {
    SceneLoader::LoadHeld(0);
    RunFrames(5);
    EXPECT_EQ(SceneLoader::Progress(), 0.9f);
    EXPECT_THAT(calls, IsEmpty());

    SceneLoader::Release();
    RunFrames();
    EXPECT_EQ(SceneLoader::ActiveName(), "Two probes");
}

TEST_F(LifeCycle, AnInactiveNodeWakesWhenFirstActivatedAndEnablesEveryTime) {
    Node& node = Node::Create("a");
    node.Add<Probe>();
    RunFrames();
    EXPECT_THAT(calls, IsEmpty());

    node.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a awake", "a enable"));
    RunFrames();
    node.SetActive(false);
    node.SetActive(true);
    RunFrames();
    // Start comes once, in the first frame after waking; the second activation brings only another
    // enable.
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "a update", "a disable", "a enable", "a update"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndSparesChildrenMovedAway) {
    const Ref<Node> parent = Spawn("parent", {1, 2, 3});
    const Ref<Probe> doomed = parent->AddChild("doomed").Add<Probe>();
    const Ref<Node> rescued = parent->AddChild("rescued", {1, 0, 0});

    parent->Destroy();
    rescued->SetParent(nullptr);
    EXPECT_TRUE(parent);
    RunFrames();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(doomed);
    // The offset (1, 0, 0) under a parent at (1, 2, 3) is (2, 2, 3) in the world, and leaving the
    // parent keeps it.
    EXPECT_EQ(rescued->Position(), Vec3(2, 2, 3));
}

TEST_F(LifeCycle, FollowingANullRefIsLoggedAndTheFrameGoesOn) {
    struct Careless : Component {
        void Start() override { missing->SetActive(true); }
        Ref<Node> missing;
    };
    Spawn().Add<Careless>();
    Spawn("next").Add<Probe>();

    RunFrames();
    ExpectProblems(1);
    EXPECT_EQ(calls.back(), "next update");
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPose) {
    Node& parent = Spawn("parent", {5, 0, 0});
    parent.SetEuler({0, 90, 0});
    parent.SetScale(2);
    Node& child = Spawn("child", {7, 1, 0});

    child.SetParent(&parent);
    // The child lies (2, 1, 0) from its parent. Halving that for the scale gives (1, 0.5, 0), and
    // undoing the quarter turn takes world x to local z.
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0.5f, 1}), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), kForward), 1e-5f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
}

}  // namespace
}  // namespace vantorq
