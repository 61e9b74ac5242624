/*
 * Fits out a car with what the player alone drives with: power-ups, boosters, drift gear and
 * driving effects. Each builder adds nodes under the car and stores them in the component or
 * controller that will run them, so placement and looks are settled here and the race code decides
 * when a part shows. Parts hung from `carParent` tumble with the body, while those hung from the
 * car's own node do not. `carParent` must be set before AddWings and AddBoosters run, because both
 * add children to it.
 */
#include "content/templates/race/PlayerGear.h"

#include "content/kit/Palette.h"
#include "content/models/race/PowerUpModels.h"
#include "content/panels/race/RaceMarkers.h"
#include "content/templates/race/Pickups.h"
#include "content/templates/race/RaceEffects.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "frame/shared/Layers.h"
#include "race/boosters/NosBase.h"
#include "race/boosters/RocketBase.h"
#include "race/boosters/SpeedBooster.h"
#include "race/drift/CloseCallDetector.h"
#include "race/drift/DriftController.h"
#include "race/drive/PlayerCarFeedback.h"
#include "race/drive/PlayerController.h"
#include "race/drive/PlayerTargetIcon.h"
#include "race/drive/WinParticleController.h"
#include "race/powerups/FlightController.h"
#include "race/powerups/Shield.h"
#include "screens/hud/DriftCanvas.h"

namespace vantorq {
namespace {

/// Where the rear tires meet the road.
constexpr Vec3 kRearTires[] = {{-0.95f, 0.06f, -1.4f}, {0.95f, 0.06f, -1.4f}};
// Measured from the car's own node, which stands at road height, so the shield and the close call
// box surround the body and not the wheels.
constexpr Vec3 kCarMiddle{0, 0.8f, 0};

// The clip keeps a reference to `wings` and must not outlive that node. Here it is stored in an
// Animator on the node itself. Only x is scaled, so the wings spread sideways at full height and
// length.
Clip Spreading(const char* name, Node& wings, Curve span) {
    return {.name = name, .tracks = {{std::move(span), [&wings](float x) { wings.SetScale({x, 1, 1}); }}}};
}

template <class Booster>
Booster& AddBooster(PlayerController& car, const char* name, MeshPtr mesh) {
    // A booster sits at the origin of `carParent`, which is above the road, so its mesh has to be
    // modelled around that point and not around the car's origin.
    Node& node = car.carParent->AddChild(name);
    node.SetActive(false);
    node.Add<MeshRenderer>(std::move(mesh));
    return node.Add<Booster>();
}

/// Off until a drift race switches it on.
TrailRenderer& AddSkidMark(Node& car, Vec3 position) {
    Node& node = car.AddChild("Skid Mark", position);
    node.SetActive(false);
    auto& trail = node.Add<TrailRenderer>();
    trail.level = true;
    trail.emitting = false;
    // The mark's length follows the speed: at 50 units a second, 0.35 seconds leave about 17 units
    // behind the tire.
    trail.time = 0.35f;
    trail.startWidth = trail.endWidth = 0.38f;
    trail.startColor = Rgb(0x14141c, 0.6f);
    trail.endColor = Rgb(0x14141c, 0);
    return trail;
}

void AddWind(Node& car) {
    // In a race it comes by the distance covered: the faster the car, the thicker.
    ParticleSystem& regular = AddWindStreaks(car, "Regular Wind", kWhite.WithAlpha(0.5f), 55, 0.1f);
    // One streak for every 4 units covered: 15 a second at 60 units a second, and none while the
    // car stands still.
    regular.rateOverDistance = 0.25f;
    regular.node().Add<WinParticleController>();

    Node& extra = car.AddChild("Extra Wind");
    extra.Add<WinParticleController>();
    // The three colours hang from one node, so switching that node on or off takes them all along.
    for (Color color : {Rgb(0xb8f0ff, 0.9f), Rgb(0x5ad2ff, 0.8f), kWhite.WithAlpha(0.8f)}) {
        AddWindStreaks(extra, "Streaks", color, 85, 0.16f);
    }
}

}  // namespace

void AddWings(PlayerController& car, Node& hud) {
    constexpr Color kJetColor = Rgb(0x35a8ff);
    auto& flight = car.node().Add<FlightController>();
    flight.highlightColor = PowerUpColor(CollectibleType::Wing);

    Node& wings = car.carParent->AddChild("Wings", {0, 0, -0.2f});
    wings.SetActive(false);
    for (float side : {-1.f, 1.f}) {
        const Vec3 root{side * 0.8f, 0, 0};
        Node& wing = wings.AddChild("Wing", root);
        // One mesh serves both wings: a side of -1 flips it along x for the left.
        wing.SetScale({side, 1, 1});
        wing.Add<MeshRenderer>(WingMesh());
        // The flame is a child of `wings` and not of the flipped wing, so the mirroring does not
        // reach it. The nozzle's x is multiplied by `side` instead.
        flight.jetFX.emplace_back(AddJetFlame(wings, root + kJetNozzle * Vec3(side, 1, 1), kJetColor, 0.7f));
    }
    flight.wings = wings.Add<Animator>();
    // Opening starts at a fifth of the span, overshoots to 1.15 at 0.25 and settles at 1 by 0.4.
    // Closing holds the full span until 0.4, then folds to 0.15 by 0.9.
    flight.wings->clips = {Spreading("wing-open", wings, {{0, 0.2f}, {0.25f, 1.15f}, {0.4f, 1}}),
                           Spreading("wing-close", wings, {{0, 1}, {0.4f, 1}, {0.9f, 0.15f}})};

    ParticleSystem& wind = AddWindStreaks(car.node(), "Flight Wind", kWhite.WithAlpha(0.8f), 90, 0.12f);
    wind.rateOverTime = 60;
    flight.flightWindFX = wind.node();
    // The emitter has a steady rate, so it is the inactive node that keeps the wind away until
    // flight.
    flight.flightWindFX->SetActive(false);
    const PowerUpGauge gauge = AddPowerUpGauge(hud, CollectibleType::Wing);
    flight.flightCanvas = gauge.root;
    flight.flightFillImage = gauge.fill;
}

void AddShield(PlayerController& car, Node& hud) {
    constexpr float kRadius = 2.9f;
    const Color color = PowerUpColor(CollectibleType::Shield);
    Node& node = car.node().AddChild("Shield", kCarMiddle);
    auto& shield = node.Add<Shield>();

    Node& hull = node.AddChild("Hull");
    // The hull has a node of its own so that its layer can differ from that of the shield's node.
    // Its collider starts disabled, so the car has no hull before the shield is raised.
    hull.SetLayer(Layers::kShield);
    shield.myCollider = hull.Add<SphereCollider>(kRadius);
    shield.myCollider->SetEnabled(false);

    shield.bubble = node.AddChild("Bubble");
    // The bubble is stretched along the car, with scales of 2.32, 2.03 and 3.19, while the hull
    // stays a sphere of radius 2.9. What is seen and what collides therefore differ a little.
    shield.bubble->SetScale(Vec3(0.8f, 0.7f, 1.1f) * kRadius);
    shield.bubble->Add<MeshRenderer>(ShieldBubbleMesh(),
                                     Material{.color = color.WithAlpha(0.2f), .blend = Blend::Alpha});

    auto& ripples = node.AddChild("Ripples").Add<ParticleSystem>();
    ripples.playOnAwake = false;
    ripples.rateOverTime = 4;
    // Without speed the rings stay in place and only grow, from 4.64 to 6.38 across. At 4 a second
    // and half a second of life, about two overlap.
    ripples.speed = 0;
    ripples.lifetime = 0.5f;
    ripples.shape = ParticleShape::Ring;
    ripples.size = 2 * kRadius;
    ripples.sizeOverLife = {{0, 0.8f}, {1, 1.1f}};
    ripples.alphaOverLife = {{0, 0}, {0.3f, 0.3f}, {1, 0}};
    ripples.additive = true;
    ripples.colors = {color};
    shield.particles = {ripples};

    const PowerUpGauge gauge = AddPowerUpGauge(hud, CollectibleType::Shield);
    shield.shieldCanvas = gauge.root;
    shield.shieldFill = gauge.fill;
}

void AddBoosters(PlayerController& car) {
    car.nosBase = AddBooster<NosBase>(car, "Nos Base", NosBaseMesh());
    car.rocketBase = AddBooster<RocketBase>(car, "Rocket Base", RocketBaseMesh());
    // The base gets a function and not a node, so no rocket is built until it asks for one.
    car.rocketBase->rocket = []() -> Node& { return MakePickup(CollectibleType::Rocket); };
    car.speedBooster = AddBooster<SpeedBooster>(car, "Speed Booster", SpeedBoosterMesh());
    // AddJetFlame leaves a flame waiting to be played. This one starts by itself once the
    // booster's node is switched on.
    AddJetFlame(car.speedBooster->node(), {0, 0.42f, -0.6f}, palette::kCyan, 0.45f).playOnAwake = true;
}

void AddDriftGear(PlayerController& car, SceneBuilder& scene) {
    auto& drift = car.node().Add<DriftController>();
    scene.Link(drift.driftCanvas);
    for (Color tier : {palette::kCyan, palette::kGold, palette::kOrange, palette::kPink}) {
        // The order of the colours is the order of `driftFX`, so an index picks a tier. Each entry
        // holds one smoke for each rear tire. The reference is used only until the next
        // emplace_back, which may move the entries.
        DriftFX& effects = drift.driftFX.emplace_back();
        for (Vec3 tire : kRearTires) effects.fx.emplace_back(AddDriftSmoke(car.node(), tire + kUp * 0.2f, tier));
    }

    // With a body of its own, what it brushes is not reported to the car as well.
    Node& detector = car.node().AddChild("Close Call Detector", kCarMiddle);
    detector.SetActive(false);
    detector.Add<RigidBody>().SetKinematic(true);
    // Against a body 2.2 wide and 4.6 long, the box reaches 2.15 past each flank but only 0.2 past
    // nose and tail, so it picks up what passes alongside.
    detector.Add<BoxCollider>(Vec3(6.5f, 2, 5)).SetTrigger();
    detector.Add<CloseCallDetector>().playerController = car;
    drift.closeCallDetector = detector;
}

void AddDrivingEffects(PlayerController& car) {
    Node& node = car.node();
    auto& feedback = node.Add<PlayerCarFeedback>();
    feedback.car = car;
    for (Vec3 tire : kRearTires) feedback.dustFX.emplace_back(AddWheelDust(node, tire + kUp * 0.2f));
    // The marks take the tire positions as they are, 0.06 above the road, while dust and drift
    // smoke start 0.2 higher.
    car.wheelTrail_L = AddSkidMark(node, kRearTires[0]);
    car.wheelTrail_R = AddSkidMark(node, kRearTires[1]);

    AddWind(node);

    Node& arrow = node.AddChild("Guide Arrow", {0, 3.2f, 0});
    arrow.SetActive(false);
    arrow.Add<MeshRenderer>(GuideArrowMesh());
    node.Add<PlayerTargetIcon>().icon = arrow;
}

}  // namespace vantorq
