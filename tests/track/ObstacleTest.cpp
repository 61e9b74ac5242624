/*
 * Each test launches a level, brings the player's car or the traffic to one kind of thing on the
 * road, runs the game for a fixed time and reads the result back from the live scene. Most of them
 * start with Approach, which sets the car moving at 50 units a second a given distance short of
 * the thing, so the run times are chosen from that speed. A longer approach or a shorter run would
 * make a check fall before the event it is about.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/spline/SplinePositioner.h"
#include "engine/spline/SplineProjector.h"
#include "race/camera/CamManager.h"
#include "race/contacts/TrackTriggers.h"
#include "race/drive/CarConstraint.h"
#include "track/TrackTest.h"
#include "track/obstacles/Ramp.h"
#include "track/obstacles/SUVObstacle.h"
#include "track/obstacles/TollGates.h"
#include "track/obstacles/TrapRoadKeep.h"
#include "track/props/Breakable.h"
#include "track/props/MallDoor.h"
#include "track/road/ClampArea.h"
#include "track/traffic/TrafficCar.h"
#include "track/traffic/TrafficManager.h"

namespace vantorq {
namespace {

using ObstacleTest = TrackTest;

// A centre of 0 has no nearer side, so the first case fixes the tie at a positive target. The
// figures agree with the middle of the wider gap, taking 1 as half the obstacle's width and 10 as
// the road's: (1 + 5) / 2 = 3 and (2 - 5) / 2 = -1.5.
TEST(DodgeTest, RivalsPassOnTheSideNearerTheCentreLine) {
    const struct { float centre, target; } cases[]{{0, 3}, {3, -1.5f}, {-3, 1.5f}};
    for (const auto& [centre, target] : cases) EXPECT_FLOAT_EQ(Obstacle::DodgeTarget(centre, 1, 10), target);
}

TEST_F(ObstacleTest, ObstaclesMoveOverToTheRaceSplineWithoutShifting) {
    LaunchLevel(8);
    MergeController::instance->OnStartRace();
    ASSERT_TRUE(game->RunUntil([] { return ChunkGenerator::instance->GetFinishChunk() != nullptr; }, 1));
    std::vector<std::pair<Ref<Obstacle>, Vec3>> before;
    for (Obstacle* obstacle : Scene::FindAll<Obstacle>()) before.emplace_back(obstacle, obstacle->node().Position());
    // One obstacle goes just before the rest change splines, so the change has to cope with an
    // obstacle that no longer exists.
    before.front().first->node().Destroy();
    game->Run(0.5f);

    for (const auto& [obstacle, position] : before) {
        if (!obstacle) continue;
        EXPECT_EQ(obstacle->spPositioner->GetSpline(), &RaceSpline());
        EXPECT_LT(Distance(obstacle->node().Position(), position), 0.1) << obstacle->node().Name();
    }
}

TEST_F(ObstacleTest, AHeavyObstacleCostsSpeedButDoesNotHoldTheCar) {
    const Ref<Obstacle> boulder = Approach<Obstacle>(5, 6);
    const float z = boulder->node().Position().z;
    // At 50 a second the 6 units take about 0.12 s, so this stops just after the hit, while the
    // loss of speed still shows.
    game->Run(0.15f);
    EXPECT_LT(Car().Speed(), 42);
    game->Run(2);
    EXPECT_GT(Car().node().Position().z, z + 60);
    EXPECT_FALSE(boulder->node().IsActive());
}

TEST_F(ObstacleTest, ARampThrowsTheCarUpAndOnwards) {
    const float z = Approach<Ramp>(6, 5)->node().Position().z;
    game->Run(0.8f);
    EXPECT_GT(Car().node().Position().y, 3);
    // Passing this point means covering 5 + 40 units in 0.8 s, over 56 a second, while the
    // starting 50 would give only 40 units. The car therefore has to gain speed.
    EXPECT_GT(Car().node().Position().z, z + 40);
    game->Run(2);
    EXPECT_EQ(Car().constraint->ResetCount(), 0);
}

TEST_F(ObstacleTest, ATunnelHoldsTheCarStraighterAndTheCameraCloser) {
    Approach<ClampArea>(4, 15);
    ClearTheRoad();
    const auto limits = [] {
        return std::pair{Car().constraint->clamp_rotY.maxValue, CamManager::instance->GetCam()->yawDamping};
    };
    // The baseline is read 15 units short of the area. The last check compares with it exactly, so
    // leaving must restore both values in full and not just bring them close.
    const auto outside = limits();
    game->Run(0.8f);
    EXPECT_LT(limits().first, outside.first);
    EXPECT_LT(limits().second, outside.second);
    game->Run(1.5f);
    EXPECT_EQ(limits(), outside);
}

TEST_F(ObstacleTest, AFastCarStaysOnTheRoadOverACrest) {
    LaunchLevel(3);
    Tune(40, 200);
    LineUp();
    ClearTheRoad();
    HoldToStart();
    ASSERT_TRUE(game->RunUntil([] { return Car().artificialGravity; }, 15));
    // Only the flag clearing or a failed height check ends this loop; it has no time limit of its
    // own.
    while (Car().artificialGravity) {
        ASSERT_LT(Car().node().Position().y - Car().projector->Result().position.y, 1);
        game->Frame();
    }
}

TEST_F(ObstacleTest, StuntJumpsAndSpringsLandTheCarOnItsWheels) {
    for (int level : {3, 8}) {
        Approach<TumbleTrigger>(level, 5);
        game->Run(0.7f);
        EXPECT_GT(Car().node().Position().y, 1.5) << level;
        EXPECT_TRUE(Car().tumble) << level;
        game->Run(2.5f);
        // An up vector with y above 0.95 leans less than about 18 degrees from upright.
        EXPECT_GT(Car().node().Up().y, 0.95) << level;
        EXPECT_GT(Car().Speed(), 30) << level;
    }
}

TEST_F(ObstacleTest, ACarThatFallsIntoTheSeaIsPutBack) {
    // The gates only pick the spot. Approach sets the car 0.1 above the spline, so the next line
    // leaves it about 2.4 below.
    Approach<TollGates>(17, 50);
    Car().node().SetPosition(Car().node().Position() - kUp * 2.5f);
    game->Run(1.5f);
    EXPECT_EQ(Car().constraint->ResetCount(), 1);
    EXPECT_NEAR(Car().node().Position().y, 0, 0.5);
}

TEST_F(ObstacleTest, SpikesPutThePlayerBack) {
    const float z = Approach<TrapRoadKeep>(8, 5)->node().Position().z;
    game->Run(0.5f);
    EXPECT_EQ(Car().constraint->ResetCount(), 1);
    // Without a reset, half a second at 50 would carry the car some 20 units past the spikes.
    EXPECT_LT(Car().node().Position().z, z);
}

TEST_F(ObstacleTest, TheSuvMovesIntoThePlayersLine) {
    LaunchLevel(7);
    LineUp();
    SplinePositioner& suv = *Scene::Find<SUVObstacle>()->spPositioner;
    suv.SetOffsetX(6);
    game->Run(2);
    // Over 2 s the offset falls from 6 to 6 / e, about 2.2, as easing with a time constant of 2 s
    // would give.
    EXPECT_NEAR(suv.Offset().x, 6 / std::exp(1), 0.1);
}

TEST_F(ObstacleTest, TollArmsRiseOnlyForANearPlayer) {
    const Ref<TollGates> gates = Approach<TollGates>(7, 60);
    // The first check comes with about 35 of the 60 units left and the second with about 10, so
    // the arms must start to rise somewhere between the two.
    game->Run(0.5f);
    EXPECT_NEAR(gates->right->Right().y, 0, 0.01);
    game->Run(0.5f);
    EXPECT_GT(gates->right->Right().y, 0.2);
    EXPECT_LT(gates->left->Right().y, -0.2);
}

TEST_F(ObstacleTest, TheMallDoorBurstsWithoutSlowingThePlayer) {
    const Ref<MallDoor> door = Approach<MallDoor>(3, 25);
    EXPECT_FALSE(door->IsOpen());
    game->Run(0.8f);
    EXPECT_TRUE(door->IsOpen());
    EXPECT_GT(Car().Speed(), 45);
}

TEST_F(ObstacleTest, TheBuildingsBehindTheFinishShatter) {
    const Ref<Breakable> building = Approach<Breakable>(3, 80);
    game->Run(1.5f);
    EXPECT_TRUE(building->IsBroken());
    EXPECT_TRUE(building->node().Child(0).IsActive());
}

TEST_F(ObstacleTest, TrafficKeepsItsNumberLeavesTheLastLaneFreeAndIsReused) {
    LaunchLevel(6);
    LineUp();
    TrafficManager& traffic = *Levels().trafficManager;
    game->Run(8);
    ASSERT_EQ(std::ssize(traffic.ActiveCars()), Levels().GetRoadData().trafficData.density);
    for (const TrafficCar* car : traffic.ActiveCars()) {
        const SplineSample abreast = RaceSpline().Project(car->node().Position());
        // The dot product is the signed distance to the right of the spline. Only the right side
        // is bounded, which is where the free lane lies.
        EXPECT_LT(dot(car->node().Position() - abreast.position, abreast.right), 3);
    }

    const Ref<TrafficCar> finished = traffic.ActiveCars().front();
    // Setting the flag by hand spares the wait for a real arrival. The manager has to clear it,
    // and the equal counts below show that no spare car was left under its node.
    finished->hasReachedEnd = true;
    ASSERT_TRUE(game->RunUntil([&] { return !finished->hasReachedEnd; }, 5));
    game->Run(1.5f);
    EXPECT_TRUE(finished->node().IsActive());
    EXPECT_EQ(traffic.node().ChildCount(), std::ssize(traffic.ActiveCars()));
}

TEST_F(ObstacleTest, NoTrafficAppearsAtOrBeforeTheStartOfTheRoad) {
    LaunchLevel(6);
    Levels().trafficManager->spawnRange = -10'000;
    LineUp();
    game->Run(8);
    EXPECT_TRUE(Levels().trafficManager->ActiveCars().empty());
}

}  // namespace
}  // namespace vantorq
