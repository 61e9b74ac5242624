/*
 * Plays small physics scenes and checks where bodies end up, how fast they are and which contacts
 * they report. AddRoad, AddBox and AddCar build the scenes, a ContactLog on each box records its
 * events in order, and the tests then run frames and compare. Physics advances in fixed steps that
 * differ from the frames, so many expected numbers follow from the step of 0.02 s. Tests that loop
 * over cases destroy their body before the next one spawns in the same place.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Shared by the car's drag and its throttle, so that the two cancel out at exactly the wanted
// speed. At 50.4 the throttle adds 100.8 a second, and the drag takes away 50.4 * 2 = 100.8.
constexpr float kDrag = 2;
constexpr Layer kOtherLayer{3};

struct Throttle : Component {
    void FixedUpdate() override {
        // The body is looked up at each step because AddCar adds the throttle before the body
        // exists.
        node().Get<RigidBody>()->AddForce(node().Forward() * speed * kDrag, ForceMode::Acceleration);
    }
    float speed = 0;
};

// Notes contacts in the order in which they come. A hit is named after the node of the other body,
// a trigger after the node that carries the collider.
struct ContactLog : Component {
    void OnCollisionEnter(const Collision& hit) override { events.push_back("hit " + hit.node.Name()); }
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.node().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.node().Name()); }
    std::vector<std::string> events;
};

class World : public EngineTest {
protected:
    /// A flat strip of triangles with a seam every five units.
    static void AddRoad() {
        std::vector<Vec3> points;
        std::vector<uint32_t> indices;
        // Each row adds a left and a right vertex, numbered 2 * row and 2 * row + 1. Row 1 closes
        // the first strip with the triangles 0, 2, 1 and 1, 2, 3, both wound to face up. The last
        // row lies at z = 2980, well beyond what the fastest car covers.
        for (uint32_t row = 0; row <= 600; ++row) {
            points.insert(points.end(), {Vec3(-40, 0, row * 5.f - 20), Vec3(40, 0, row * 5.f - 20)});
            if (row > 0)
                indices.insert(indices.end(), {2 * row - 2, 2 * row, 2 * row - 1, 2 * row - 1, 2 * row, 2 * row + 1});
        }
        Spawn("road").Add<MeshCollider>(std::make_shared<CollisionMesh>(points, indices));
    }

    static RigidBody& AddBox(std::string name, Vec3 position) {
        Node& node = Spawn(std::move(name), position);
        // The collider sits on a child while the body and the log sit on the root, so events have
        // to find their way up to the body's node.
        node.AddChild("shape").Add<BoxCollider>();
        node.Add<ContactLog>();
        RigidBody& body = node.Add<RigidBody>();
        body.useGravity = false;
        body.continuous = true;
        return body;
    }

    /// Nose-heavy, to show that it stands level all the same.
    static RigidBody& AddCar(float speed) {
        Node& node = Spawn("car");
        // The box spans heights from 0.4 to 1.4, which keeps it clear of the road when the car
        // stands at 0 and leaves the carrying to the wheels.
        node.Add<BoxCollider>(Vec3(2.2f, 1, 4.6f), Vec3(0, 0.9f, 0.3f));
        node.Add<Throttle>().speed = speed;
        RigidBody& body = node.Add<RigidBody>();
        body.SetMass(1500);
        body.drag = kDrag;
        body.continuous = true;
        for (const float x : {-1.f, 1.f}) {
            for (const float z : {-1.3f, 1.5f}) node.AddChild("wheel", {x, 0.45f, z}).Add<WheelCollider>();
        }
        return body;
    }

    static const std::vector<std::string>& EventsOf(const RigidBody& body) {
        return body.node().Get<ContactLog>()->events;
    }
};

TEST_F(World, ACarSettlesLevelAtItsCruisingSpeedWhateverTheStep) {
    AddRoad();
    const struct { float speed, step; } cases[] = {{0, 0.02f}, {50.4f, 0.02f}, {50.4f, 0.004f}, {157.5f, 0.02f}};
    for (const auto [speed, step] : cases) {
        Time::SetPhysicsStep(step);
        RigidBody& car = AddCar(speed);
        RunSeconds(6);
        // Six seconds are enough to get there from rest: with a drag of 2 the missing speed
        // shrinks to about e^-12 of itself, or 0.001 for the fastest car.
        EXPECT_NEAR(Length(car.Velocity()), speed, 0.02f);
        EXPECT_NEAR(DeltaAngle(0, car.node().Euler().x), 0, 0.02f) << speed;
        EXPECT_NEAR(car.node().Position().y, 0, 0.01f) << speed;
        EXPECT_NEAR(car.node().Position().x, 0, 0.5f) << speed;
        EXPECT_TRUE(car.node().GetInChildren<WheelCollider>()->IsGrounded());
        car.node().DestroyNow();
    }
}

TEST_F(World, SideGripTurnsACarAndFadesWithStiffness) {
    AddRoad();
    const auto slideAfterTurning = [&](float stiffness) {
        RigidBody& car = AddCar(50);
        for (WheelCollider* wheel : car.node().GetAllInChildren<WheelCollider>()) wheel->sidewaysStiffness = stiffness;
        RunSeconds(3);
        // Only the node is turned. The velocity still points down the road, so the slide starts at
        // 20 degrees and the tyres have 0.3 s to pull it in.
        car.node().SetEuler({0, 20, 0});
        RunSeconds(0.3f);
        const float slide = Angle(car.Velocity(), car.node().Forward());
        car.node().DestroyNow();
        return slide;
    };
    EXPECT_LT(slideAfterTurning(1), 1);
    EXPECT_GT(slideAfterTurning(0.1f), 5);
}

TEST_F(World, AHardLandingDoesNotGoThroughTheRoad) {
    AddRoad();
    RigidBody& car = AddCar(100);
    car.node().SetPosition({0, 10, 0});
    // At this speed the car falls 1.8 units in a step of 0.02 s, more than the height of its box,
    // so it could be above the road in one step and below it in the next.
    car.SetVelocity({0, -90, 100});
    RunSeconds(4);
    EXPECT_NEAR(car.node().Position().y, 0, 0.05f);
    EXPECT_GT(car.node().Up().y, 0.99f);
}

TEST_F(World, ForcesAddUpAndOnlySomeMindTheMass) {
    // The two pushes sum to 10 on a mass of 10. Over one step Force gives 10 / 10 * 0.02 = 0.02
    // and Acceleration 10 * 0.02 = 0.2, while Impulse gives 10 / 10 = 1 and VelocityChange the
    // full 10. Three frames leave room for a second step, in which the pushes must not count
    // again.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.02f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 1},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        RigidBody& body = AddBox("box", {});
        body.SetMass(10);
        body.AddForce(kForward * 4.f, mode);
        body.AddForce(kForward * 6.f, mode);
        RunFrames(3);
        EXPECT_NEAR(body.Velocity().z, speed, 1e-5f);
        body.node().DestroyNow();
    }
}

TEST_F(World, LocksBindTheSolverButNotGameCode) {
    RigidBody& body = AddBox("box", {});
    body.SetLocks(Lock::PositionX);
    body.SetVelocity({5, 0, 5});
    RunSeconds(0.5f);
    EXPECT_EQ(body.node().Position().x, 0);

    body.node().SetPosition({7, 0, 0});
    // No step has run since the move, so this shows that queries see a new position at once.
    EXPECT_TRUE(Physics::Raycast({7, 5, 0}, -kUp));
    RunSeconds(1);
    // Placing the body leaves its velocity alone: from z = 0 it travels on at 5 for one second,
    // while x stays where it was put.
    EXPECT_LT(Distance(body.node().Position(), {7, 0, 5}), 0.01f);
}

TEST_F(World, AFastBodySetsOffAThinTriggerOnceAndStopsAtAThinWall) {
    Spawn("gate", {0, 0, 21}).Add<BoxCollider>(Vec3(9, 9, 0.1f)).SetTrigger();
    Node& wall = Spawn("wall", {0, 0, 57});
    wall.Add<RigidBody>().SetKinematic(true);
    wall.AddChild("bricks").Add<BoxCollider>(Vec3(9, 9, 0.1f));
    RigidBody& body = AddBox("box", {});
    // This makes 6 units a step. Stepping from 18 to 24 and from 54 to 60, the box would jump
    // clean over both the gate at 21 and the wall at 57 if only its resting places were tested.
    body.SetVelocity(kForward * 300.f);

    RunSeconds(1);
    EXPECT_THAT(EventsOf(body), ElementsAre("enter gate", "exit gate", "hit wall"));
    EXPECT_LT(body.node().Position().z, 57);
}

TEST_F(World, ATriggerThatSpawnsOverASleepingBodyIsEntered) {
    const RigidBody& body = AddBox("box", {});
    RunSeconds(2);
    Spawn("blast").Add<SphereCollider>(3.f).SetTrigger();
    RunSeconds(1);
    EXPECT_THAT(EventsOf(body), ElementsAre("enter blast"));
}

TEST_F(World, IgnoredPairsAndLayersPassThroughEachOtherUntilThatChanges) {
    Physics::IgnoreLayers(kOtherLayer, Layer::Default);
    RigidBody& body = AddBox("box", {});
    Collider& first = Spawn("ignored", {0, 0, 3}).Add<BoxCollider>();
    Physics::IgnoreCollision(first, *body.node().GetInChildren<Collider>());
    RigidBody& ghost = AddBox("ghost", {0, 0, 6});
    // The whole tree has to change layer, since the collider is on the child node.
    ghost.node().SetLayerOfTree(kOtherLayer);

    body.SetVelocity(kForward * 10.f);
    RunSeconds(1);
    EXPECT_THAT(EventsOf(body), IsEmpty());

    ghost.node().SetLayerOfTree(Layer::Default);
    // The body is at z = 10 by now, beyond both obstacles. On its way back it meets the ghost, now
    // on the default layer, and pushes it towards negative z.
    body.SetVelocity(kForward * -10.f);
    RunSeconds(0.5f);
    EXPECT_THAT(EventsOf(body), ElementsAre("hit ghost"));
    EXPECT_LT(ghost.Velocity().z, -1);
}

TEST_F(World, ABoxSlidesOverTheSeamsOfAMesh) {
    AddRoad();
    RigidBody& body = AddBox("box", {0, 0.5f, 0});
    body.useGravity = true;
    body.SetFriction(0);
    body.SetVelocity(kForward * 40.f);
    RunSeconds(3);
    // The box crosses about 24 seams in 120 units. Without friction, any loss of speed would come
    // from catching on an edge between triangles.
    EXPECT_NEAR(body.Velocity().z, 40, 0.1f);
    EXPECT_NEAR(body.node().Position().y, 0.5f, 0.1f);
}

TEST_F(World, CastsFindTheNearestThingThatCounts) {
    // Encloses the origin from which the casts start. A cast does not report what it starts
    // inside, so this box must never be the answer.
    Spawn("around").Add<BoxCollider>(Vec3(4));
    Node& flat = Spawn("flat", {0, 0, 4});
    flat.Add<BoxCollider>();
    // Scaled to nothing, the collider has no volume left and has to be passed over.
    flat.SetScale(0);
    Spawn("trigger", {0, 0, 6}).Add<SphereCollider>().SetTrigger();
    Node& solid = Spawn("solid", {0, 0, 9});
    solid.Add<BoxCollider>();
    Node& far = Spawn("far", {0, 0, 30});
    far.Add<BoxCollider>();
    far.SetLayer(kOtherLayer);

    EXPECT_EQ(Physics::Raycast({}, kForward)->node().Name(), "trigger");
    EXPECT_EQ(Physics::Raycast({}, kForward, 99, kOtherLayer)->node().Name(), "far");
    EXPECT_NEAR(Physics::Raycast({}, kForward, 99, LayerMask::All(), Triggers::Ignore)->distance, 8.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({}, kForward, 5));

    solid.SetPosition({1.2f, 0, 4.5f});
    // The size is given as half extents. The box reaches x = 1 and so touches the solid, whose
    // side is at 0.7 and which a ray down the middle would miss. Its front starts at z = 1 and
    // meets the face at 4 after 3 units.
    const auto hit = Physics::BoxCast({}, Vec3(1), kForward, kNoRotation, 99);
    EXPECT_EQ(hit->node().Name(), "solid");
    EXPECT_NEAR(hit->distance, 3, 0.02f);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 29}, Vec3(1)).size(), 1u);
}

TEST_F(World, ABodyIsDrawnMovingEvenlyAlthoughItMovesInSteps) {
    RigidBody& body = AddBox("box", {});
    body.SetVelocity(kForward * 60.f);
    RunFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.node().DrawPose().position.z;
        RunFrames();
        // A step moves the body 1.2 units, but a frame lasts a 60th of a second, so the raw
        // position would advance by 1.2 or not at all. The drawn pose has to even that out to 1 a
        // frame.
        EXPECT_NEAR(body.node().DrawPose().position.z - before, 1, 1e-3f);
    }
}

}  // namespace
}  // namespace vantorq
