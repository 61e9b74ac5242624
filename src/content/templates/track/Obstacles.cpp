/*
 * Furnishes a site on the road with an obstacle's models, colliders, bodies and the components
 * that drive them. The heavy, still ones differ mainly in model and size and share one helper; the
 * light ones are made of small loose bodies; the moving ones are slid along their site or turned
 * on child nodes. The site should already carry a SplinePositioner, since obstacles that sit on a
 * child node are handed the one from the site. MakeLoose has to run before KnockedClear is looked
 * up on the same node.
 */
#include "content/templates/track/Obstacles.h"

#include "content/models/cars/CarModel.h"
#include "content/models/track/LandmarkModels.h"
#include "content/models/track/ObstacleModels.h"
#include "content/templates/track/Site.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/BlobShadow.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "track/obstacles/DynamicObstacle.h"
#include "track/obstacles/KnockedClear.h"
#include "track/obstacles/PendulumObstacle.h"
#include "track/obstacles/SUVObstacle.h"
#include "track/obstacles/SoftObstacle.h"
#include "track/obstacles/TollGates.h"
#include "track/obstacles/TrapRoadKeep.h"
#include "track/obstacles/TurbineObstacle.h"
#include "track/props/AlternatingLights.h"
#include "track/props/MallDoor.h"
#include "track/traffic/TrafficLamb.h"

namespace vantorq {
namespace features {
namespace {

using namespace site;
namespace models = obstacleModels;

// A post or a crate weighs three times kLight, which is 36 and still a twenty-fifth of this.
constexpr float kHeavy = 900;
constexpr float kLight = 12;

// Kind lets a caller put in an obstacle with behaviour of its own and get it back typed, as
// AddShuttle does. The collider's width is also passed on as the obstacle's width, so the two
// cannot disagree.
template <class Kind = Obstacle>
Kind& AddHeavy(Node& node, const std::string& name, Mesh::Recipe model, Vec3 size) {
    Show(node, name, std::move(model));
    node.Add<BlobShadow>(Vec2(size.x, size.z + 0.5f));
    MakeLoose(node, Tags::kObstacle, size, kHeavy);
    return AddObstacle<Kind>(node, size.x);
}

void AddCone(Node& parent, Vec3 at) {
    Node& cone = parent.AddChild("Cone", at);
    Show(cone, "cone", models::Cone);
    MakeLoose(cone, Tags::kSoftObstacle, {0.8f, 1.3f, 0.8f}, kLight);
    cone.Add<SoftObstacle>();
}

/// Drives to and fro across the road until it is struck.
void AddShuttle(Node& node, const std::string& name, Mesh::Recipe model, float crossingTime) {
    // At the end of its run the body, 4 wide, covers x from 2.5 to 6.5, which leaves the other
    // side of the road open.
    constexpr float kReach = 4.5f;
    SplinePositioner& positioner =
        *AddHeavy<DynamicObstacle>(node, name, std::move(model), {4, 2.6f, 1.8f}).spPositioner;
    // The lambda refers to the positioner component itself and not to a local, so it still holds
    // after this function has returned.
    Component& drive =
        AddLoop(node, -kReach, kReach, crossingTime, true, [&positioner](float x) { positioner.SetOffsetX(x); });
    // Without this the loop would go on setting the offset of a vehicle that has been knocked
    // away.
    node.Get<KnockedClear>()->onKnocked.Add(drive, [&drive] { drive.SetEnabled(false); });
}

/// A part that its parent swings, and that shoves cars aside.
Node& AddSwungPart(Node& parent, const std::string& name, Mesh::Recipe model, std::string_view tag) {
    Node& part = parent.AddChild(name);
    part.SetTag(tag);
    part.SetLayer(Layers::kObstacle);
    Show(part, name, std::move(model));
    // Kinematic, so it follows its parent's swing and a car that hits it cannot push it off
    // course.
    part.Add<RigidBody>().SetKinematic(true);
    return part;
}

}  // namespace

void Barrier(Node& site) {
    AddHeavy(site, "barrier", models::Barrier, {4.4f, 1.8f, 1.2f});
}

void Barrels(Node& site) {
    AddHeavy(site, "barrels", models::Barrels, {3.8f, 1.8f, 1.6f});
}

void Boulder(Node& site) {
    AddHeavy(site, "boulder", models::Boulder, {3.6f, 2.4f, 2.4f});
}

void HayBales(Node& site) {
    AddHeavy(site, "hay", models::HayBales, {4, 2, 1.6f});
}

void Container(Node& site) {
    AddHeavy(site, "container", models::Container, {6.4f, 2.4f, 2.4f});
}

void Roadworks(Node& site) {
    // Makes the site itself the barrier, so the lamps below are its children and go along when it
    // is knocked. At a height of 2.1 they sit 0.3 above its 1.8, and at 1.8 to either side they
    // are 0.4 in from its ends.
    Barrier(site);
    AlternatingLights& flasher = site.Add<AlternatingLights>();
    flasher.alternateDuration = 0.3f;
    for (float x : {-1.8f, 1.8f}) {
        Node& lamp = site.AddChild("Lamp", {x, 2.1f, -0.15f});
        Show(lamp, "signal-lamp", landmarkModels::SignalLamp);
        flasher.lights.emplace_back(lamp);
    }
}

void Cones(Node& site) {
    // One cone stands 4 ahead of a pair that is 2.6 apart. Each is a body of its own, so a car can
    // hit one and miss the others.
    for (Vec3 at : {Vec3(0, 0, -4), Vec3(-1.3f, 0, 0), Vec3(1.3f, 0, 0)}) AddCone(site, at);
}

void Crates(Node& site) {
    // The width of the lower row: centres 1.7 apart plus one crate of 1.5.
    Obstacle& stack = AddObstacle<Obstacle>(site, 3.2f);
    stack.isSoftObstacle = stack.childRigidResetter = true;
    AddTrigger(site, {}, {8, 3, 16}, -8);
    // The order matters: the first two are the lower crates, found again below as children 0 and
    // 1, and the last is the top one, taken with back(). A child added to the site ahead of them
    // would shift those indices.
    for (Vec3 at : {Vec3(-0.85f, 0, 0), Vec3(0.85f, 0, 0), Vec3(0, 1.5f, 0)}) {
        Node& crate = site.AddChild("Crate", at);
        Show(crate, "crate", models::Crate);
        RigidBody& body = MakeLoose(crate, Tags::kBreakable, Vec3(1.5f), 3 * kLight);
        // Locked in place, so that the stack cannot settle or slide apart by itself.
        body.SetLocks(Lock::All);
        stack.childRigidies.emplace_back(body);
    }
    // The top one comes down with either of those that carry it.
    RigidBody& top = *stack.childRigidies.back();
    for (int below : {0, 1}) {
        site.Child(below).Get<KnockedClear>()->onKnocked.Add(top, [&top] {
            top.useGravity = true;
            top.AddForce({0, 9, 25}, ForceMode::VelocityChange);
        });
    }
}

void Post(Node& site) {
    Show(site, "post", models::Post);
    MakeLoose(site, Tags::kSoftObstacle, {0.5f, 4.8f, 0.5f}, 3 * kLight);
    site.Add<TrafficLamb>();
}

void Forklift(Node& site) {
    AddShuttle(site, "forklift", models::Forklift, 2.6f);
}

void Tractor(Node& site) {
    AddShuttle(site, "tractor", models::Tractor, 3.2f);
}

void Suv(Node& site) {
    constexpr int kModel = 4;
    const CarModel& car = GetCarModel(kModel);
    Node& shell = site.AddChild("Shell");
    // Half a turn for the shell; the lamps get another half turn below, which cancels this one and
    // leaves them facing the site's own way.
    shell.SetLocalEuler({0, 180, 0});
    shell.SetScale(1.2f);
    shell.Add<MeshRenderer>(car.traffic, Material{.color = Rgb(0x2b2f3d)});
    shell.Add<BlobShadow>(Vec2(car.size.x, car.size.z));

    AlternatingLights& beacons = site.Add<AlternatingLights>();
    beacons.alternateDuration = 0.18f;
    for (float x : {-0.45f, 0.45f}) {
        Node& lamp = shell.AddChild("Beacon", {x, car.size.y + 0.25f, 0});
        lamp.SetLocalEuler({0, 180, 0});
        Show(lamp, "signal-lamp", landmarkModels::SignalLamp);
        beacons.lights.emplace_back(lamp);
    }
    // The site is not scaled, so the shell's 1.2 is repeated here and in the obstacle's width. The
    // three have to change together.
    MakeLoose(site, Tags::kObstacle, car.size * 1.2f, kHeavy);
    AddObstacle<SUVObstacle>(site, car.size.x * 1.2f).speed = 0.5f;
}

void Turbine(Node& site) {
    constexpr int kBlades = 3;
    // A blade that points straight down ends 0.4 above the road. The frame is then shifted by the
    // difference between the two heights, so that its top is level with the hub.
    constexpr float kHubHeight = models::kBladeLength + 0.4f;
    Node& frame = site.AddChild("Frame", {0, kHubHeight - landmarkModels::kFrameHeight, 1.4f});
    Show(frame, "frame", landmarkModels::Frame);

    TurbineObstacle& turbine = AddObstacle<TurbineObstacle>(site, 7);
    turbine.anchor = site.AddChild("Anchor", kUp * kHubHeight);
    Show(*turbine.anchor, "turbine-hub", models::TurbineHub);
    turbine.rotateSpeed = 1.5f;
    for (int i = 0; i < kBlades; ++i) {
        Node& blade = AddSwungPart(*turbine.anchor, "blade", models::TurbineBlade, Tags::kSubObstacle);
        // The three blades stand at 0, 120 and 240 degrees.
        blade.SetLocalEuler({0, 0, 360.f * i / kBlades});
        // Half as long as the blade and centred at three quarters of it, the box covers the outer
        // half, from 0.5 to 1 of the length. The half near the hub has no collider.
        blade.Add<BoxCollider>(Vec3(1.3f, models::kBladeLength / 2, 0.8f), kUp * (models::kBladeLength * 0.75f));
        blade.AddChild("Tip", kUp * models::kBladeLength);
    }
}

void Pendulum(Node& site) {
    Show(site, "frame", landmarkModels::Frame);
    // Tipped over, so that the swing about y runs across the road.
    Node& mount = site.AddChild("Mount", kUp * landmarkModels::kFrameHeight);
    mount.SetLocalEuler({90, 0, 0});
    // A node of its own for the swing, so that turning it leaves the tilt of the mount alone.
    Node& pivot = mount.AddChild("Pivot");
    PendulumObstacle& pendulum = pivot.Add<PendulumObstacle>();
    pendulum.rotation = 24;
    pendulum.freq = 0.7f;

    // Under the tilted mount forward points down, so the ball's collider, one chain length
    // forward, hangs below the pivot.
    Node& ball = AddSwungPart(pivot, "wrecking-ball", models::WreckingBall, Tags::kObstacle);
    // Square, since a sphere would wedge a car under it and into the road.
    ball.Add<BoxCollider>(Vec3(1.7f * models::kBallRadius), kForward * models::kChainLength);
    Obstacle& obstacle = ball.Add<Obstacle>();
    obstacle.isGate = true;
    obstacle.obstacleWidth = 9;
    obstacle.spPositioner = site.Get<SplinePositioner>();
}

void SpikeTrap(Node& site) {
    site.SetLayer(Layers::kObstacle);
    Show(site, "trap-bed", models::TrapBed);
    // A trigger and not a solid box, so the bed itself neither stops nor shoves a car.
    AddTrigger(site, Tags::kObstacle, {4.8f, 1.8f, 1.6f});
    Obstacle& trap = AddObstacle<TrapRoadKeep>(site, 6);
    trap.isDangerous = true;
    trap.rotObj = site.AddChild("Roller", kUp);
    trap.rotPower = {-300, 0, 0};
    Show(*trap.rotObj, "trap-roller", models::TrapRoller);
}

void TollPlaza(Node& site) {
    Show(site, "toll-canopy", landmarkModels::TollCanopy);
    // The booth is a loose child of the site and the arms hang on the booth, so knocking it away
    // takes them along while the canopy stays.
    Node& booth = site.AddChild("Booth");
    Show(booth, "toll-booth", models::TollBooth);
    MakeLoose(booth, Tags::kObstacle, {2, 3, 3}, kHeavy);
    Obstacle& gate = booth.Add<Obstacle>();
    gate.isGate = true;
    gate.obstacleWidth = 2;
    gate.spPositioner = site.Get<SplinePositioner>();

    const auto addArm = [&](float side) -> Node& {
        Node& hinge = booth.AddChild("Hinge", {side, 1.9f, 0});
        Node& arm = hinge.AddChild("Arm");
        // A side of -1 mirrors the arm, which turns its faces inside out; hence the double-sided
        // material. The scale is on the arm and not on the hinge, so TollGates gets hinges that
        // are not mirrored.
        arm.SetScale({side, 1, 1});
        Show(arm, "toll-arm", models::TollArm, {.doubleSided = true});
        return hinge;
    };
    TollGates& gates = site.Add<TollGates>();
    gates.left = addArm(-1);
    gates.right = addArm(1);
}

void MallFront(Node& site) {
    using namespace landmarkModels;
    Show(site, "mall", Mall);
    Node& door = site.AddChild("Door");
    Show(door, "door-ribbon", DoorRibbon);
    AddTrigger(door, {}, {18, kLeafHeight, 10}, -7);
    door.Add<MallDoor>().force = true;
    // The centres are one leaf width apart, so the four leaves fill a doorway of four widths.
    // Their colliders are 0.4 narrower, which keeps neighbours from touching.
    for (float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        Node& leaf = door.AddChild("Leaf", {x * kLeafWidth, 0, 0});
        Show(leaf.AddChild("Glass", kUp * (kLeafHeight / 2)), "door-leaf", DoorLeaf);
        MakeLoose(leaf, {}, {kLeafWidth - 0.4f, kLeafHeight, 0.4f}, kLight).SetLocks(Lock::All);
        leaf.Add<MallDoorPiece>();
    }
}

}  // namespace features

}  // namespace vantorq
