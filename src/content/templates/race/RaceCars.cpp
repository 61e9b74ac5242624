/*
 * Builds the player's car and its rivals from shared steps: a chassis with a rigid body, then
 * steering and a controller, then the model with its wheels, then the parts that sense the road
 * and other cars. The player's model hangs from a pivot and gets the player's gear, while a rival
 * gets markers and a steering that looks ahead for itself. The order matters, since later steps
 * look up what earlier ones added, such as the stabilizer that AddRoadSense adds and both builders
 * then tune.
 */
#include "content/templates/race/RaceCars.h"

#include "content/panels/hud/CarTags.h"
#include "content/templates/cars/CarBuild.h"
#include "content/templates/race/PlayerGear.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/effects/BlobShadow.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/spline/SplineProjector.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "merge/car/CarModifier.h"
#include "meta/ranking/CarInfoHandler.h"
#include "race/ai/AIController.h"
#include "race/ai/AISteering.h"
#include "race/ai/RivalMarkers.h"
#include "race/contacts/CarCollisions.h"
#include "race/contacts/CarTriggers.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/CarRescue.h"
#include "race/drive/CarStabilizer.h"
#include "race/drive/PlayerController.h"
#include "race/flow/RankUI.h"
#include "race/steering/PlayerSteering.h"
#include "race/wheels/TireSpinner.h"
#include "race/wheels/WheelsManager.h"

namespace vantorq {
namespace {

constexpr float kMass = 1500;
// Width and length. The shadow of each car and the player's trigger box both use it, so a change
// here reaches both.
constexpr Vec2 kFootprint{2.2f, 4.6f};
/// A tumble turns the car about this height.
constexpr float kWaistHeight = 0.7f;
constexpr float kTagHeight = 2.35f;

std::optional<BlobShadow::Ground> FindRoad(Vec3 point) {
    constexpr float kHighestJump = 40;
    // The ray starts 1 unit above the point, so a point level with the road or just under it still
    // finds the surface. It ends 39 units below the point, and past that, or over a gap, the
    // result is empty.
    const auto hit = Physics::Raycast(point + kUp, -kUp, kHighestJump, Layers::kChunk, Triggers::Ignore);
    if (!hit) return std::nullopt;
    return BlobShadow::Ground{hit->point, hit->normal};
}

Node& MakeChassis(const char* name) {
    Node& car = Node::Create(name);
    car.SetTag(Tags::kCar);
    car.SetLayer(Layers::kCar);
    auto& body = car.Add<RigidBody>();
    body.SetMass(kMass);
    // Slick, so that a car slides along a barrier or off another rather than sticking to it.
    body.SetFriction(0.05f);
    body.angularDrag = 2;
    body.continuous = true;
    car.Add<SplineProjector>();
    car.Add<BlobShadow>(kFootprint).findGround = FindRoad;
    return car;
}

// The build must list its front tires first, since entries 0 and 1 are the ones handed to the
// steering. The wheel colliders are stored in the order of `build.colliders`.
void FitWheels(EngineController& car, Steering& steering, const CarBuild& build) {
    auto& spinner = build.wheels.Add<TireSpinner>();
    spinner.tires = build.tires;
    spinner.calipers = build.calipers;
    spinner.colliders = build.colliders;
    steering.frontTires = {build.tires[0], build.tires[1]};

    car.wheelsManager = build.wheels.Add<WheelsManager>();
    car.wheelsManager->tireSpinner = spinner;
    for (const auto& hub : build.colliders) {
        // The springs stay upright while the rest of the car tumbles.
        hub->SetParent(&car.node());
        hub->SetLayer(Layers::kCar);
        auto& wheel = hub->Add<WheelCollider>();
        wheel.sideGrip = 35;
        car.wheelsManager->wheelColliders.emplace_back(wheel);
    }
}

void AddRoadSense(EngineController& car) {
    Node& node = car.node();
    // Added switched off, unlike the parts below, so it has no hold on the car until something
    // enables it.
    node.Add<CarConstraint>().SetEnabled(false);
    node.Add<CarCollisions>().car = car;
    node.Add<CarTriggers>().car = car;
    node.Add<CarStabilizer>().car = car;
    node.Add<CarRescue>().car = car;
}

}  // namespace

Node& MakePlayerCar(SceneBuilder& scene, Node& hud) {
    Node& node = MakeChassis("Player Car");
    auto& steering = node.Add<PlayerSteering>();
    auto& car = node.Add<PlayerController>();
    car.steering = steering;
    steering.playerController = car;
    steering.rotateSpeed = 160;
    steering.screenSensitivity = 0.55f;
    steering.steeringCurve = {{0, 0.2f}, {1, 0.45f}};
    // The player cannot steer until this is enabled, whereas a rival's steering is active from the
    // start.
    steering.SetEnabled(false);

    // The pivot is raised by 0.7 and the build under it lowered by 0.7, so the model still stands
    // on the road, yet turning `carParent` tips it about its waist and not about its wheels.
    car.carParent = node.AddChild("Car Parent", kUp * kWaistHeight);
    const CarBuild build = AddCarBuild(car.carParent->AddChild("Build", -kUp * kWaistHeight), CarRole::Player);
    build.modifier.node().Parent()->SetTag(Tags::kPlayer);
    FitWheels(car, steering, build);
    AddRoadSense(car);
    node.Get<CarStabilizer>()->airGrip = 25;
    // It reaches below the road, where the idle traffic feels for the car that it passes.
    car.triggerCollider = node.Add<BoxCollider>(Vec3(kFootprint.x, 3, kFootprint.y), kUp * 0.9f).SetTrigger();

    AddWings(car, hud);
    AddShield(car, hud);
    AddBoosters(car);
    AddDriftGear(car, scene);
    AddDrivingEffects(car);

    car.dragCanvas = node.Attach(MakePlayerDragCanvas());
    auto& driver = node.Add<CarInfoHandler>();
    // Both fields mark this driver as the player. A rival's handler keeps the defaults.
    driver.IsPlayer = true;
    driver.type = RankSlot::Type::Player;
    return node;
}

Node& MakeRivalCar() {
    Node& node = MakeChassis("Rival");
    auto& steering = node.Add<AISteering>();
    auto& car = node.Add<AIController>();
    steering.isActive = true;
    steering.rotateSpeed = 160;
    steering.steeringCurve = {{0, 0}, {1, 0.4f}};
    steering.sight = 75;
    steering.avoidLayer = {Layers::kObstacle, Layers::kCar};

    // There is no pivot here: the build goes straight under the car's node, so a rival's body
    // cannot be turned apart from the car itself.
    FitWheels(car, steering, AddCarBuild(node, CarRole::Rival));
    AddRoadSense(car);
    node.Get<CarStabilizer>()->fastestRise = 22;

    Node& markers = node.AddChild("Markers", kUp * kTagHeight);
    markers.Add<RivalMarkers>();
    car.rank = AddRivalRank(markers);
    // MakeChassis has already added the projector, so the rank shares it and needs none of its
    // own.
    car.rank->projector = node.Get<SplineProjector>();
    AddRivalName(markers);
    car.infoHandler = node.Add<CarInfoHandler>();
    return node;
}

}  // namespace vantorq
