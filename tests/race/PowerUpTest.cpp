/*
 * Puts pickups, obstacles and trigger volumes in the way of a moving car and checks what they do
 * to it. SetUp launches a level for each test; GetUnderWay then brings the car up to speed on a
 * cleared road, and DriveThrough lays a thing ahead and runs just long enough to meet it. Effects
 * unfold over time, so the tests run on before they look. Where collecting is not the point, the
 * shield, flight, salvo or booster is switched on directly.
 */
#include "content/templates/race/Pickups.h"
#include "content/templates/track/Obstacles.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplineProjector.h"
#include "frame/shared/Tags.h"
#include "merge/fever/FeverMode.h"
#include "playtest/players/LanePicker.h"
#include "race/RaceTest.h"
#include "race/ai/AIController.h"
#include "race/ai/AIManager.h"
#include "race/boosters/NosBase.h"
#include "race/boosters/RocketBase.h"
#include "race/boosters/SpeedBooster.h"
#include "race/camera/CamManager.h"
#include "race/contacts/TrackTriggers.h"
#include "race/drift/DriftController.h"
#include "race/drive/CarConstraint.h"
#include "race/powerups/FlightController.h"
#include "race/powerups/Rocket.h"
#include "race/powerups/Shield.h"
#include "race/wheels/TireSpinner.h"
#include "race/wheels/WheelsManager.h"
#include "track/road/ClampArea.h"

namespace vantorq {
namespace {

class PowerUpTest : public RaceTest {
protected:
    void SetUp() override { LaunchLevel(); }

    // The road is cleared before the start so that nothing slows the car in the two seconds in
    // which it gathers speed. DriveThrough relies on that speed.
    void GetUnderWay() {
        LineUp();
        ClearTheRoad();
        HoldToStart();
        game->Run(2);
    }
    /// Lays it just ahead of the car and drives through it.
    void DriveThrough(Node& thing) {
        // The car has 0.2 s to cover these 8 units, which takes roughly 40 units a second, less
        // what the lengths of both bodies save. A standing car would not reach the thing.
        thing.SetPosition(Car().node().TransformPoint({0, 0, 8}));
        thing.SetRotation(Car().node().Rotation());
        // Switched on last, so that a new thing does not act from the place where it was made.
        thing.SetActive(true);
        game->Run(0.2f);
    }
    static Node& Volume(std::string_view tag, float length = 2) {
        Node& volume = Node::Create("Volume");
        volume.SetTag(tag);
        // The centre moves with the length so that the near face stays 1 behind the origin: length
        // 2 spans -1 to 1, length 20 spans -1 to 19. A longer volume thus begins at the same place
        // but holds the car longer.
        volume.Add<BoxCollider>(Vec3(16, 10, length), Vec3(0, 0, length / 2 - 1)).SetTrigger();
        return volume;
    }
    static Node& MakeBarrier() {
        Node& site = Node::Create("Barrier");
        features::Barrier(site);
        return site;
    }
    // Measured from the projected point on the road, so slopes do not count as height.
    static float Height() { return Car().node().Position().y - Car().projector->Result().position.y; }
};

TEST_F(PowerUpTest, NitroStartsAFever) {
    GetUnderWay();
    DriveThrough(MakePickup(CollectibleType::NOS));
    EXPECT_TRUE(game->RunUntil([] { return FeverMode::instance->isInFever; }, 2));
    game->Run(1.5f);
    EXPECT_GT(Car().Speed(), 58);
}

TEST_F(PowerUpTest, WingsLiftTheCarAndSetItDownOnTheRoad) {
    GetUnderWay();
    DriveThrough(MakePickup(CollectibleType::Wing));
    game->Run(3.5f);
    EXPECT_GT(Height(), 3);
    EXPECT_GT(Car().Speed(), 75);
    game->Run(4);
    EXPECT_FALSE(Car().isFlying);
    EXPECT_TRUE(Car().wheelsManager->IsTouchingGround());
    // No reset means that the car came down by itself and was not put back on the road.
    EXPECT_EQ(Car().constraint->ResetCount(), 0);
}

TEST_F(PowerUpTest, TheWingsOpenJustAfterTakeOffAndALandingEasesTheCarBackOntoTheRoad) {
    GetUnderWay();
    FlightController& flight = *FlightController::instance;
    const Node& wings = flight.wings->node();
    // A reference, so each check below reads the value of that moment.
    float& forced = Car().constraint->forcedConstraintSpeed;
    // The ramp runs toward 100 over 2 s, or over 100 s after an emergency landing, and then lets go.
    const struct {
        bool emergency;
        float afterASecond, afterThreeSeconds;
    } landings[]{{false, 55, -1}, {true, 1.1f, 3.1f}};
    // The checks fall 1.1 s and 3.1 s after landing. The usual ramp stands at 100 * 1.1 / 2 = 55
    // and has then let go, which reads -1. The emergency ramp stands at 100 * 1.1 / 100 = 1.1 and
    // then at 3.1.
    for (const auto& [emergency, afterASecond, afterThreeSeconds] : landings) {
        flight.SetFlight(true);
        EXPECT_FALSE(wings.IsActive());
        // Taking off sets this to 0 at once, also in the second round, which begins with the -1
        // left by the first landing.
        EXPECT_EQ(forced, 0);
        game->Frame();
        EXPECT_TRUE(wings.IsActive());

        game->Run(1);
        flight.SetFlight(false, emergency);
        game->Run(1.1f);
        EXPECT_NEAR(forced, afterASecond, 0.05f * afterASecond) << emergency;
        EXPECT_FALSE(wings.IsActive());
        game->Run(2);
        EXPECT_NEAR(forced, afterThreeSeconds, 0.1f) << emergency;
    }
}

TEST_F(PowerUpTest, ShieldsAddUpAndAlwaysLeaveTheWheelsAtTheirSize) {
    GetUnderWay();
    DriveThrough(MakePickup(CollectibleType::Shield));
    DriveThrough(MakePickup(CollectibleType::Shield));
    game->Run(5.5f);
    EXPECT_TRUE(Shield::IsUp());
    EXPECT_EQ(Car().wheelsManager->tireSpinner->currentWheelSize, 2);

    // Each switch comes 0.05 s after the last and can cut into a change of wheel size that is
    // still under way. Afterwards the wheels must be back at 1 and not stuck on the way to the
    // shield's 2.
    for (bool up : {false, true, false}) {
        Shield::Instance->AddDuration(1);
        Shield::Instance->SetActive(up);
        game->Run(0.05f);
    }
    game->Run(1);
    EXPECT_EQ(Car().wheelsManager->tireSpinner->currentWheelSize, 1);
}

TEST_F(PowerUpTest, TheShieldThrowsARivalOutOfTheWay) {
    GetUnderWay();
    Shield::Instance->AddDuration(3);
    Shield::Instance->SetActive(true);
    AIController& rival = *AIManager::instance->aiCars[0];
    // Sets the rival itself 8 units ahead of the car, wherever it was driving.
    DriveThrough(rival.node());
    game->Run(0.4f);
    EXPECT_GT(rival.node().Position().y, 3);
    game->Run(0.5f);
    EXPECT_GT(Car().Speed(), 35);
}

TEST_F(PowerUpTest, ABarrierCostsSpeedUnlessTheShieldIsUp) {
    GetUnderWay();
    game->Run(2);
    for (bool shielded : {false, true}) {
        Shield::Instance->AddDuration(5);
        Shield::Instance->SetActive(shielded);
        // Also gives the car time to win back the speed that the first barrier cost before the
        // shielded round is measured.
        game->Run(1.5f);
        const float before = Car().Speed();
        DriveThrough(MakeBarrier());
        // Losing less than 2 counts as no loss. It must happen with the shield and must not happen
        // without it.
        EXPECT_EQ(Car().Speed() > before - 2, shielded);
    }
}

TEST_F(PowerUpTest, WithoutRivalsARocketBlowsUpAnObstacleAhead) {
    GetUnderWay();
    const Ref<Node> barrier = MakeBarrier();
    barrier->SetPosition(Car().node().Position() + kForward * 200.f);
    barrier->SetActive(true);
    const Ref<Node> rocket = MakePickup(CollectibleType::Rocket);
    DriveThrough(*rocket);
    game->Run(3);
    // A Ref to a destroyed object tests false, as the rocket's does in
    // ARocketWhoseTargetIsGoneFliesOff. These two are only switched off, so they can still be
    // asked.
    EXPECT_FALSE(barrier->IsActive());
    EXPECT_FALSE(rocket->IsActive());
}

TEST_F(PowerUpTest, TheHeadStartsBottlesDropOffWhenTheirNitroIsSpent) {
    LineUp();
    const Ref<Node> bottles = Car().nosBase->node();
    bottles->SetActive(true);
    // Set before the start, so that the nitro is there when the race begins.
    Car().haveNosSkill = true;
    HoldToStart();
    game->Run(2);
    EXPECT_TRUE(bottles->Parent());
    EXPECT_TRUE(game->RunUntil([&] { return !bottles->Parent(); }, 6));
    game->Run(2);
    // Bottles that were merely detached but kept moving along with the car would fail this.
    EXPECT_GT(Distance(bottles->Position(), Car().node().Position()), 10);
}

TEST_F(PowerUpTest, TheSalvoStopsEveryRivalAndEachDrivesOn) {
    LineUp();
    HoldToStart();
    Car().rocketBase->CallTripleRocketFire();
    for (const auto& rival : AIManager::instance->aiCars) {
        game->Frame();
        // The rivals are awaited one after another, so one that is thrown up while an earlier one
        // is still awaited would be missed. The salvo has to strike in the order of aiCars.
        EXPECT_TRUE(game->RunUntil([&] { return rival->rb->Velocity().y > 5; }, 5)) << rival->aiIndex;
    }
    // The player lets go, and the rivals must get past half the road without any help.
    game->Release();
    for (const auto& rival : AIManager::instance->aiCars) {
        EXPECT_TRUE(game->RunUntil([&] { return rival->Progress() > 0.5; }, 60)) << rival->aiIndex;
    }
}

TEST_F(PowerUpTest, ARocketWhoseTargetIsGoneFliesOff) {
    GetUnderWay();
    const Ref<Rocket> rocket = MakePickup(CollectibleType::Rocket).Get<Rocket>();
    // A target given beforehand, far enough away that the rocket is still in flight when the decoy
    // is destroyed a second later.
    rocket->shootTarget = Node::Create("Decoy");
    rocket->shootTarget->SetPosition(Car().node().Position() + kForward * 500.f);
    rocket->shootTarget->SetActive(true);
    DriveThrough(rocket->node());
    EXPECT_TRUE(Car().haveRocket);

    game->Run(1);
    rocket->shootTarget->Destroy();
    game->Run(2.5f);
    EXPECT_FALSE(rocket);
    EXPECT_FALSE(Car().haveRocket);
}

TEST_F(PowerUpTest, TheRoadsVolumesActOnTheCar) {
    GetUnderWay();
    Node& damping = Volume(Tags::kYawDamping);
    damping.Add<YawDampingTrigger>().yawDamping = 5;
    DriveThrough(damping);
    EXPECT_EQ(CamManager::instance->GetCam()->yawDamping, 5);

    // At length 20 the area still surrounds the car while the gravity volume is laid and entered,
    // so both effects can be checked together.
    Node& area = Volume(Tags::kClampArea, 20);
    area.Add<ClampArea>().clampValuesZ = {-30, 30};
    DriveThrough(area);
    DriveThrough(Volume(Tags::kArtificialGravity, 20));
    EXPECT_EQ(Car().constraint->clamp_rotZ.maxValue, 30);
    EXPECT_TRUE(Car().artificialGravity);
    game->Run(1);
    // A second later the car has left both volumes, and the limit is back at 5.
    EXPECT_EQ(Car().constraint->clamp_rotZ.maxValue, 5);
    EXPECT_FALSE(Car().artificialGravity);

    Node& jumper = Volume(Tags::kCarJumper);
    jumper.Add<CarJumper>().power = {0, 8, 0};
    DriveThrough(jumper);
    game->Run(0.4f);
    EXPECT_GT(Height(), 1.5f);
    // The car has to land from the jump before the next volume is laid in front of it.
    game->Run(2);

    Node& flip = Volume(Tags::kTumbleTrigger);
    flip.Add<TumbleTrigger>().tumbleForce = {0, 9, 0};
    DriveThrough(flip);
    game->Run(0.35f);
    // The tumble turns carParent, so that is the node whose Up is read: over at first, upright
    // again 2.5 s later.
    EXPECT_LT(Car().carParent->Up().y, 0);
    game->Run(2.5f);
    EXPECT_GT(Car().carParent->Up().y, 0.95f);

    DriveThrough(Volume(Tags::kSoftReset));
    game->Run(0.3f);
    // A count of 1 also shows that neither the jump nor the tumble before it led to a reset.
    EXPECT_EQ(Car().constraint->ResetCount(), 1);
}

TEST_F(PowerUpTest, TheSpeedBoosterGivesAFifthMoreInAnEasyRace) {
    LineUp();
    // Read after LineUp, so the easy race is already set up; a base speed of 50 would become 60.
    const float before = Car().baseSpeed;
    Car().speedBooster->node().SetActive(true);
    Car().speedBooster->SetActive(true);
    EXPECT_FLOAT_EQ(Car().baseSpeed, before * 1.2f);
}

}  // namespace

}  // namespace vantorq
