/*
 * These tests need no level: each builds bare nodes, adds the one component it is about, lets
 * frames or seconds pass and reads the nodes back. Within a test the time adds up, so where a
 * table lists seconds, each entry is the wait since the entry before it and not a time from the
 * start.
 */
#include <set>

#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "track/obstacles/ObstacleParent.h"
#include "track/obstacles/PendulumObstacle.h"
#include "track/props/AlternatingLights.h"
#include "track/props/AutoScoreEditor.h"
#include "track/props/BuildingAssigner.h"
#include "track/props/PresserController.h"
#include "track/props/RoadRandomizer.h"
#include "track/traffic/Train.h"
#include "track/traffic/TrainSpawner.h"

namespace vantorq {
namespace {

using PropTest = EngineTest;

TEST_F(PropTest, AGroupKeepsOneOfItsActiveAlternatives) {
    std::set<std::string> kept;
    // Twenty groups make it very unlikely that a random choice misses one name: with even odds,
    // about 1 in 500,000. The switched-off child must not turn up in any of them.
    for (int i = 0; i < 20; ++i) {
        Node& group = Spawn();
        for (const char* name : {"first", "off", "last"}) group.AddChild(name);
        group.Find("off")->SetActive(false);
        group.Add<ObstacleParent>();
        RunFrames();
        ASSERT_EQ(group.ChildCount(), 1);
        kept.insert(group.Child(0).Name());
    }
    EXPECT_THAT(kept, testing::ElementsAre("first", "last"));
}

TEST_F(PropTest, PlotsGetNewBuildingsOnlyWhenAsked) {
    Node& plot = Spawn();
    plot.AddChild("Ruin");
    BuildingAssigner& assigner = Spawn().Add<BuildingAssigner>();
    assigner.buildingEmptyList = {plot};
    assigner.buildingPrefabs = {[]() -> Node& { return Node::Create("House"); }};
    // Both cases use the same plot, so the refusal has to come first. No frame runs between the
    // call and the count, so the old building must leave the plot within the call itself.
    for (const auto& [assign, standing] : {std::pair{false, "Ruin"}, {true, "House"}}) {
        assigner.assign = assign;
        assigner.AssignBuildingsToEmpties();
        ASSERT_EQ(plot.ChildCount(), 1);
        EXPECT_THAT(plot.Child(0).Name(), testing::StartsWith(standing));
    }
}

TEST_F(PropTest, APendulumSwingsToEitherSide) {
    PendulumObstacle& pendulum = Spawn().Add<PendulumObstacle>();
    pendulum.rotation = 30;
    // The checks fall at 0.5 s and 1.5 s, the two extremes of a swing that takes 2 s there and
    // back. DeltaAngle turns a reading such as 330 into -30.
    for (const auto& [seconds, angle] : {std::pair{0.5f, 30.f}, {1.f, -30.f}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(DeltaAngle(0, pendulum.node().LocalEuler().y), angle, 0.5);
    }
}

TEST_F(PropTest, APressRestsAtBothEndsOfItsStroke) {
    MeshRenderer& press = Spawn().Add<MeshRenderer>();
    Spawn().Add<PresserController>().pressers = {{press, 80, 160, 1, 0.5f}};
    // The checks fall at 1.4, 2.2, 2.9 and 3.7 s. The weights are compared exactly, so each moment
    // must lie within a rest, and the two readings of 80 show that the press stays down for at
    // least 0.7 s.
    for (const auto& [seconds, weight] : {std::pair{1.4f, 0}, {0.8f, 80}, {0.7f, 80}, {0.8f, 0}}) {
        RunSeconds(seconds);
        EXPECT_EQ(press.BlendShapeWeight(0), weight);
    }
}

TEST_F(PropTest, LightsTakeTurns) {
    AlternatingLights& flasher = Spawn().Add<AlternatingLights>();
    flasher.lights = {Spawn(), Spawn(), Spawn()};
    // The checks at 0.55, 1.1 and 1.65 s fit a change every half second, and the last one proves
    // that the turn passes from the third light back to the first.
    for (size_t lit : {1, 2, 0}) {
        RunSeconds(0.55f);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(flasher.lights[i]->IsActive(), i == lit);
    }
}

TEST_F(PropTest, ASplineSagsAtEveryFewPointsButNotAtItsEnd) {
    Spline& spline = Spawn().Add<Spline>();
    std::vector<Vec3> points;
    for (int i = 0; i < 10; ++i) points.push_back(kForward * (10.f * i));
    spline.SetLocalPoints(points);
    spline.node().Add<RoadRandomizer>().magnitude = 0.5f;
    RunFrames();
    // Points 0 and 4 sag. Point 8 would be next in steps of four, but it lies too near the end and
    // must stay level.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(spline.Point(i).y < 0, i == 0 || i == 4) << i;
}

TEST_F(PropTest, CarriagesWaitInARowAndThenSetOffTogether) {
    Node& line = Node::Create("Line");
    line.Add<Spline>().SetLocalPoints({Vec3(0), kForward * 1000.f});
    TrainSpawner& spawner = line.Add<TrainSpawner>();
    spawner.trainCount = 3;
    // A tenth of the 1000-unit spline is 100 units, which is the gap between the carriages
    // expected at 50 and 150.
    spawner.percentPlusVal = 0.1;
    spawner.trainParent = []() -> Node& {
        Node& carriage = Node::Create("Carriage");
        carriage.Add<Train>().follower = carriage.Add<SplineFollower>();
        return carriage;
    };
    // The line is switched on last, when the spawner already has its count, spacing and template.
    line.SetActive(true);
    RunSeconds(1.5f);
    ASSERT_EQ(line.ChildCount(), 2);
    EXPECT_NEAR(line.Child(0).Position().z, 50, 2);
    EXPECT_NEAR(line.Child(1).Position().z, 150, 2);
}

TEST_F(PropTest, DistanceSignsShrinkTheirUnitOnce) {
    Label& sign = Spawn().Add<Label>();
    sign.SetText("<color=magenta>50m");
    AutoScoreEditor& editor = sign.node().Add<AutoScoreEditor>();
    editor.ShrinkUnits();
    // The second call must find the unit already wrapped and change nothing. The m that begins
    // "magenta" must be left alone too, so a plain search for the letter would not do.
    editor.ShrinkUnits();
    EXPECT_EQ(sign.Text(), "<color=magenta>50<size=50%>m</size>");
}

}  // namespace
}  // namespace vantorq
