// What no level uses yet, but a designer may bind to a scene.

#include "content/models/worlds/Road.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineProjector.h"
#include "frame/shared/Layers.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "playtest/players/LanePicker.h"
#include "race/RaceTest.h"
#include "race/contacts/CustomGravity.h"
#include "race/drive/CarConstraint.h"
#include "race/finish/EndBridge.h"
#include "race/powerups/FlightController.h"
#include "race/steering/PlayerSteering.h"
#include "race/wheels/CustomWheel.h"
#include "race/wheels/TireSpinner.h"
#include "race/wheels/WheelSprings.h"
#include "race/wheels/WheelsManager.h"
#include "support/EngineTest.h"
#include "track/level/LevelManager.h"
#include "track/road/Chunk.h"
#include "track/road/ChunkGenerator.h"
#include "track/road/Cliff.h"

namespace vantorq {
namespace {

/// A bare body of 1500 over level ground.
class SuspensionTest : public EngineTest {
protected:
    // The corners lie symmetrically about the body's origin, 2 across and 3 along, so four
    // supports carry equal shares of the weight. The height expected of the springs divides by 4
    // on that ground.
    static constexpr Vec3 kCorners[] = {{-1, 0, 1.5f}, {1, 0, 1.5f}, {-1, 0, -1.5f}, {1, 0, -1.5f}};

    SuspensionTest() {
        // The box is 2 high and centred 1 below the origin, which puts its top at y = 0. The
        // cart's y can then be read directly as its height above the ground.
        Spawn("Ground").Add<BoxCollider>(Vec3(100, 2, 100), -kUp);
        body->SetMass(1500);
        body->SetLocks(Lock::Rotation);
    }

    // Members are built in this order and before the constructor body runs: the body needs the
    // cart, and the constructor sets mass and locks on the body.
    Ref<Node> cart = Spawn("Cart", kUp);
    Ref<RigidBody> body = cart->Add<RigidBody>();
};

TEST_F(SuspensionTest, SpringsCarryABodyAndStopItsSlide) {
    auto& springs = cart->Add<WheelSprings>();
    for (Vec3 corner : kCorners) {
        springs.tireTransforms.push_back({cart->AddChild("Mount", corner), {cart->AddChild("Tire", corner)}});
    }
    body->SetVelocity(kRight * 5.f);
    RunSeconds(4);
    EXPECT_EQ(springs.groundGrip, 1);
    // At rest the four springs together carry the weight, so each is compressed by 1500 * 9.81 /
    // (4 * springStrength), and the cart sits that much below the rest distance.
    EXPECT_NEAR(cart->Position().y, springs.springRestDist - 1500 * 9.81f / (4 * springs.springStrength), 0.02f);
    EXPECT_NEAR(Length(body->Velocity()), 0, 0.05f);
}

TEST_F(SuspensionTest, SingleWheelsKeepABodyOffTheGround) {
    body->drag = 4;
    for (Vec3 corner : kCorners) cart->AddChild("Wheel", corner).Add<CustomWheel>().mesh = cart->AddChild("Tire");
    RunSeconds(4);
    EXPECT_NEAR(cart->Position().y, 0.45f, 0.1f);
}

TEST_F(SuspensionTest, CustomGravityPullsOnlyUntilTheGroundIsNear) {
    // With the engine's gravity on, the body would fall to the ground even if CustomGravity did
    // nothing.
    body->useGravity = false;
    body->drag = 20;
    auto& pull = cart->Add<CustomGravity>();
    pull.velForce = -kUp * 0.5f;
    pull.groundLayers = Layers::kDefault;
    RunSeconds(3);
    EXPECT_TRUE(pull.isHit);
    // The cart starts at 1, so a height between 0.29 and 0.41 shows that the pull moved it down
    // and let go before its origin reached the ground.
    EXPECT_NEAR(cart->Position().y, 0.35f, 0.06f);
}

using SpareGearTest = RaceTest;

TEST_F(SpareGearTest, TheOtherWaysToSteerTurnWithTheFinger) {
    LaunchLevel();
    LineUp();
    HoldToStart();
    game->Run(1);
    // The usual steering would turn the car as well. Switched off, it no longer runs by itself,
    // and the direct call to Swerve accounts for the turn.
    Car().steering->SetEnabled(false);
    game->Move(Grip() + Vec2(20, 0));
    Car().steering->Swerve();
    EXPECT_GT(Car().GetRot().y, 2);

    FlightController::instance->SetFlight(true);
    const float yaw = Car().GetRot().y;
    game->Move(Grip() + Vec2(250, 0));
    for (int frame = 0; frame < 10; ++frame) {
        game->Frame();
        FlightController::instance->Tilt();
    }
    EXPECT_GT(Car().GetRot().y, yaw + 2);
    EXPECT_LT(Car().GetRot().z, -2);
}

TEST_F(SpareGearTest, TheOtherRecoveryRightsACarThatLeansFar) {
    LaunchLevel();
    LineUp();
    // In the air and without gravity, neither the road nor a fall can bring the car level, which
    // leaves it to the recovery.
    Car().rb->useGravity = false;
    Car().node().SetPosition(Car().node().Position() + kUp * 5.f);
    Car().node().SetEuler({60, 0, 0});
    Car().constraint->ClampRotation2();
    game->Run(0.6f);
    EXPECT_NEAR(Car().GetRot().x, 0, 1);
}

TEST_F(SpareGearTest, DevelopersCanPutTheCarBackByKey) {
    options.launch.developerTools = true;
    LaunchLevel();
    game->ClickWhenReady("continue");
    game->Run(4);
    LineUp();
    HoldToStart();
    game->Run(2);
    game->Key("R");
    EXPECT_LT(Distance(Car().node().Position(), Car().resetPos), 1);
}

TEST_F(SpareGearTest, DevelopersCanHoldTheSteeringStillByKey) {
    options.launch.developerTools = true;
    LaunchLevel();
    game->ClickWhenReady("continue");
    game->Run(4);
    LineUp();
    ClearTheRoad();
    HoldToStart();
    // The finger goes to the same point in both passes, so the key makes the difference. The held
    // pass comes first, before the car has been steered away: its offset must stay below 1, and
    // the released pass must reach 1 or more.
    for (bool held : {true, false}) {
        Input::HoldKey("V", held);
        game->Move(Grip() + Vec2(90, 0));
        game->Run(1.5f);
        EXPECT_EQ(LanePicker(Car()).Offset() < 1, held);
    }
}

TEST_F(SpareGearTest, AWreckIsDentedAndLosesItsWheels) {
    LaunchLevel();
    // The bend gives weight 30 from the 30 and weight 100 from the -500: the sign is dropped and
    // the size stops at the full weight.
    Car().CarBending({30, 0, -500});
    const MeshRenderer& body = Car().carModifier->ActiveBodyScript()->Renderer();
    EXPECT_EQ(body.BlendShapeWeight(0), 100);
    EXPECT_EQ(body.BlendShapeWeight(1), 30);

    // Taken before the wheels come off, because afterwards the node can no longer be reached
    // through its tire.
    const Ref<Node> wheel = Car().wheelsManager->tireSpinner->tires[0]->Child(0);
    Car().wheelsManager->DestructWheels();
    game->Run(1);
    EXPECT_FALSE(wheel->Parent());
    EXPECT_TRUE(wheel->Get<RigidBody>());
}

TEST_F(SpareGearTest, TheDriftRoadCanBeLaidAnewWiderAndInAHundredParts) {
    LaunchLevel();
    LineUp(RaceMode::Drift);
    DriftManager& drift = *DriftManager::instance;
    drift.ChangeRoadMesh();
    game->Frame();

    const Node& road = drift.roadSplineMesh->node();
    ASSERT_EQ(road.ChildCount(), 100);
    const MeshRenderer& part = *road.Child(0).Get<MeshRenderer>();
    EXPECT_EQ(part.materials.at(0).color, drift.roadMat.color);
    EXPECT_EQ(part.materials.at(1).color, drift.sideRoadMat.color);
    // The largest x over the vertices is the outer edge on the right, measured from the mesh's own
    // origin.
    float edge = 0;
    for (const Vertex& vertex : part.mesh->Data().vertices) edge = std::max(edge, vertex.position.x);
    EXPECT_NEAR(edge, kBarrierX * 1.1725f, 0.01f);
}

TEST_F(SpareGearTest, AStartLineCanBePutOnAnIdlePiece) {
    LaunchLevel();
    ChunkGenerator& road = *ChunkGenerator::instance;
    EXPECT_FALSE(road.startLine->IsActive());
    const Node& piece = road.GetChunks(1).at(0)->node();
    road.AddStartLineToChunk(piece);
    EXPECT_TRUE(road.startLine->IsActive());
    EXPECT_NEAR(road.startLine->Position().z, road.GetStartPosZ(piece) + 1, 0.01f);
}

TEST_F(SpareGearTest, TheEndBridgeShowsItsChaptersCliffsAndLaysRoadBeyondThem) {
    LaunchLevel();
    Node& root = Node::Create("Bridge");
    auto& bridge = root.Add<EndBridge>();
    bridge.bridge_start = root.AddChild("Start");
    bridge.bridge_end = root.AddChild("End");
    const auto addCliff = [&](std::string chapter) -> Node& {
        Node& cliff = root.AddChild("Cliff");
        cliff.SetActive(false);
        cliff.Add<Cliff>().chapterNames = {std::move(chapter)};
        return cliff;
    };
    // LaunchLevel defaults to level 6, so this cliff carries the chapter being played and the
    // other one a name that does not match.
    const Node& own = addCliff(std::string(LevelManager::instance->GetChapterName(6)));
    const Node& foreign = addCliff("chapter-moon");
    root.SetActive(true);

    bridge.BuildBridge(50);
    bridge.FinalizeBridge();
    EXPECT_TRUE(own.IsActive());
    EXPECT_FALSE(foreign.IsActive());
    ASSERT_EQ(bridge.bridge_end->ChildCount(), 10);
    EXPECT_EQ(bridge.bridge_end->Child(0).Position().z, 150);
    // The pieces are chained: the last one starts exactly where the one before it ends.
    EXPECT_EQ(bridge.bridge_end->Child(9).Position(), bridge.bridge_end->Child(8).Get<Chunk>()->endPos->Position());
}

}  // namespace

}  // namespace vantorq
