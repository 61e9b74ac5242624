/*
 * Drives the player's car with a simulated finger or a scripted driver and measures what comes of
 * it: speed, distance from the middle of the road, place and race time. The usual order is
 * LaunchLevel, LineUp, ClearTheRoad where obstacles would disturb the measurement, and
 * HoldToStart, which puts the finger down. After that, moves are given relative to Grip, and
 * LanePicker tells how far to the side the car has gone.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "frame/data/Data.h"
#include "frame/shared/Layers.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "playtest/players/LanePicker.h"
#include "playtest/players/RaceDriver.h"
#include "race/RaceTest.h"
#include "race/camera/CamManager.h"
#include "race/drive/CarConstraint.h"
#include "race/finish/FinishLineDetector.h"
#include "race/flow/RankManager.h"

namespace vantorq {
namespace {

using DrivingTest = RaceTest;

TEST_F(DrivingTest, ACarSettlesAtTheSpeedOfItsBodyAndParts) {
    LaunchLevel();
    Node& plain = Node::Create("Plain");
    plain.SetLayer(Layers::kChunk);
    // The slab is 2 thick and centred at -1, so its top lies at height 0, where the car is set
    // down. It reaches from -3000 to 3000 along z.
    plain.Add<BoxCollider>(Vec3(100, 2, 6000), Vec3(500, -1, 0));
    plain.SetActive(true);
    Car().SetRigidbodyConstraints(false);

    const struct {
        int carId, partLevels;
        float speed;
    } builds[] = {{1, 0, 50.4f}, {20, 80, 70.8f}, {50, 192, 157.5f}};
    for (const auto& [carId, partLevels, speed] : builds) {
        // Each build goes back to the near end, with 5500 units of flat ground ahead, so that the
        // fastest still has room to settle.
        Car().node().SetPosition({500, 0, -2500});
        Tune(carId, partLevels);
        game->Run(15);
        EXPECT_NEAR(Car().Speed(), speed, 0.2f);
    }
}

TEST_F(DrivingTest, ADragPicksALaneAndALiftCoastsBeforeItBrakes) {
    LaunchLevel();
    LineUp();
    ClearTheRoad();
    HoldToStart();
    game->Run(2);
    for (float side : {1.f, -1.f}) {
        game->Move(Grip() + Vec2(side * 90, 0));
        game->Run(1.5f);
        // A drag of 90 gives 4.5 units, or 20 to the unit. The second move is also measured from
        // Grip, so the car crosses from +4.5 to -4.5 and does not stop in the middle.
        EXPECT_NEAR(LanePicker(Car()).Offset(), side * 4.5f, 1.5f);
    }

    const float push = Car().currentAcceleration;
    game->Move(Grip());
    game->Release();
    game->Run(0.9f);
    // For 0.9 s after the lift the car is still pushed as before; the braking shows only in the
    // longer run that follows.
    EXPECT_NEAR(Car().currentAcceleration, push, 1);
    game->Run(4);
    EXPECT_LT(Car().Speed(), 1);
}

TEST_F(DrivingTest, ANewTouchKeepsTheLaneAndSteersOnFromIt) {
    LaunchLevel();
    LineUp();
    ClearTheRoad();
    HoldToStart();
    game->Run(1);
    game->Move(Grip() + Vec2(90, 0));
    game->Run(2);
    const float lane = LanePicker(Car()).Offset();

    game->Release();
    game->Press(Grip());
    game->Run(1);
    EXPECT_NEAR(LanePicker(Car()).Offset(), lane, 0.5f);
    // The new touch starts from the lane at about +4.5, so 90 to the left ends near 0. Steering
    // that forgot the lane would end near -4.5.
    game->Move(Grip() - Vec2(90, 0));
    game->Run(1.5f);
    EXPECT_NEAR(LanePicker(Car()).Offset(), 0, 1);
}

TEST_F(DrivingTest, ANewBodyInAFeverKeepsItsOwnAccelerationAfterwards) {
    LaunchLevel();
    Car().SetFeverMultipliers(7, 2, true);
    // The body changes between the start and the end of the fever, so what the fever's end
    // restores must belong to the new body and not to the old one.
    Car().carModifier->SpawnCarBody(Car(), *Data::GetCarData(10));
    Car().SetFeverMultipliers(-7, 1, false);

    Car().SpeedStopper();
    game->Run(1);
    // From a standstill the rate approaches 1 exponentially. At an acceleration rate of 1 it would
    // be 1 - 1/e, about 0.63, after this one second.
    EXPECT_NEAR(Car().SpeedRate(), 1 - std::exp(-Car().carModifier->ActiveBodyScript()->GetAccelerationRate()), 0.02f);
}

TEST_F(DrivingTest, APlayerWhoNeverPassesAnyoneIsLast) {
    LaunchLevel();
    LineUp();
    EXPECT_EQ(RankManager::instance->GetPlayerRank(), 4);
}

TEST_F(DrivingTest, ACarThatIsOverturnedOrOffTheRoadIsPutBack) {
    LaunchLevel();
    LineUp();
    HoldToStart();
    game->Run(2);
    Car().node().SetPosition(Car().node().Position() + Vec3(0, -20, 0));
    game->Run(1);
    EXPECT_EQ(Car().constraint->ResetCount(), 1);

    // Lifted first, so that the roof has room when the car is rolled over.
    Car().node().SetPosition(Car().node().Position() + kUp * 2.f);
    Car().node().Rotate({0, 0, 180});
    game->Run(6);
    EXPECT_GT(Car().node().Up().y, 0.9f);
    EXPECT_LT(std::abs(LanePicker(Car()).Offset()), 8);
    EXPECT_GT(Car().Speed(), 10);
}

TEST_F(DrivingTest, ACarThatIsThrownHighOverTheLineStillFinishes) {
    LaunchLevel();
    LineUp();
    HoldToStart();
    game->Run(1);
    const Node& line = FinishLineDetector::instance->node();
    // The line's Up axis serves as the direction along the road. The car starts 10 units to one
    // side and moves at 60 toward the other, so it crosses after about 0.17 s while still far
    // above the road.
    Car().node().SetPosition(line.Position() + line.Up() * 10.f + kUp * 150.f);
    Car().rb->SetVelocity(line.Up() * -60.f);
    game->Run(1);
    EXPECT_NE(View::CurrentPhase(), View::Phase::Race);
}

TEST_F(DrivingTest, ARaceTakesAsLongAtAnyFrameRate) {
    std::vector<float> seconds;
    for (int framesPerSecond : {60, 30, 120}) {
        options.framesPerSecond = framesPerSecond;
        LaunchLevel();
        Tune(50, 192);
        LineUp();
        ClearTheRoad();
        seconds.push_back(RaceDriver(*game).Drive().seconds);
        // The 60 frame race comes first and is the measure for the other two; its own ratio is 1.
        EXPECT_NEAR(seconds.back() / seconds.front(), 1, 0.02f) << framesPerSecond;
    }
}

TEST_F(DrivingTest, ACarefulPlayerWinsAnEasyRaceAndLosesAnInsaneOne) {
    for (RaceMode mode : {RaceMode::Regular, RaceMode::Drift}) {
        for (bool easy : {true, false}) {
            LaunchLevel();
            LineUp(mode, easy);
            // One check serves both ways: first place is required when the race is easy and ruled
            // out when it is not.
            EXPECT_EQ(RaceDriver(*game).Drive().rank == 1, easy) << (mode == RaceMode::Drift ? "drift" : "regular");
        }
    }
}

TEST_F(DrivingTest, TheRaceCameraDrawsTheRoadLayersOnlyNearby) {
    LaunchLevel();
    const Camera& camera = *CamManager::instance->mainCam;
    // at() throws for a layer without an entry, so a table that ends too early fails here as well.
    for (const int layer : {8, 9, 12, 17, 24}) EXPECT_EQ(camera.cullDistances.at(layer), 70) << layer;
    for (const Layer layer : {Layers::kDefault, Layers::kCar, Layers::kObstacle, Layers::kShield})
        EXPECT_EQ(camera.cullDistances.at(static_cast<size_t>(layer)), 0) << static_cast<int>(layer);
    EXPECT_GT(camera.cullFade, 0);
}

}  // namespace

}  // namespace vantorq
