/*
 * Builds what throws a car into the air or speeds it up: ramps, boost pads and springs, and the
 * pull over a crest. Ramps and boost pads share AddRamp and differ in angle and in the speed they
 * give. The stunt versions run the plain builder first and then add a tumble. The player's car
 * must exist before a ramp or boost pad is built, because its speed is read at that moment.
 */
#include "content/templates/track/Launchers.h"

#include "content/models/track/ObstacleModels.h"
#include "content/templates/track/Site.h"
#include "engine/physics/Collider.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "race/contacts/TrackTriggers.h"
#include "race/drive/PlayerCar.h"
#include "track/obstacles/Ramp.h"
#include "track/props/GlowController.h"

namespace vantorq {
namespace features {
namespace {

using namespace site;
using obstacleModels::kPadLength;
using obstacleModels::kPadWidth;

constexpr float kLaunchStrength = 35;
constexpr float kJumpAngle = 14;

void Pulse(MeshRenderer& renderer) {
    GlowController& glow = renderer.node().Add<GlowController>();
    glow.renderer = renderer;
    glow.delay = 0.35f;
    glow.startIntensity = 0.55f;
    glow.endIntensity = 0;
}

// A launch replaces the car's velocity, so the ramp hands back a share of what the player's car cruises at.
Vec3 CarriedSpeed(float share) {
    constexpr float kSlowestCruise = 50;
    // A launch gives 42 by itself, so that much is taken off the wanted speed. At the slowest
    // cruise of 50, a share of 1.45 wants 72.5 and leaves 30.5 to add, and a share of 1.8 leaves
    // 48.
    constexpr float kLaunchSpeed = kLaunchStrength * 1.2f;
    const PlayerController& car = PlayerCar();
    // Top speed follows from drive divided by drag. The result is worked out once, so a ramp
    // already built does not follow later changes to the car.
    return kForward * (std::max(kSlowestCruise, Ratio(car.MaxSpeed(), car.drag_ground)) * share - kLaunchSpeed);
}

Ramp& AddRamp(Node& node, float angle, float speedShare) {
    // Rivals look low enough to see this and steer for it; traffic looks over it.
    node.SetLayer(Layers::kObstacle);
    Ramp& ramp = AddObstacle<Ramp>(node, kPadWidth);
    ramp.collider = AddTrigger(node, Tags::kObstacle, {kPadWidth, 0.3f, kPadLength}, kPadLength / 2);
    ramp.rampForce = kLaunchStrength;
    ramp.extraForce = ramp.playerExtraForce = CarriedSpeed(speedShare);

    // The launch trigger needs a child of its own, since its layer, tag and tilt differ from those
    // of the ramp. It runs from 0.5 to 4.5 along the pad and is 1 narrower.
    Node& launch = node.AddChild("Launch");
    launch.SetLayer(Layers::kDefault);
    launch.SetLocalEuler({-angle, 0, 0});
    ramp.triggerCollider = AddTrigger(launch, Tags::kRamp, {kPadWidth - 1, 1.5f, 4}, 2.5f);
    return ramp;
}

void AddTumble(Node& node) {
    TumbleTrigger& tumble = node.Add<TumbleTrigger>();
    tumble.tumbleTime = 1.1f;
    tumble.tumbleDelay = 0.2f;
}

}  // namespace

void Jump(Node& site) {
    Pulse(Show(site, "ramp", obstacleModels::Ramp));
    AddRamp(site, kJumpAngle, 1.45f);
}

void StuntJump(Node& site) {
    Jump(site);
    // Jump has to come first, because it adds the Ramp that is fetched here.
    site.Get<Ramp>()->tumpleTrigger = true;
    AddTumble(site);
    site.Get<TumbleTrigger>()->tumbleForce = kUp;
}

void BoostPad(Node& site) {
    Pulse(Show(site, "boost-pad", obstacleModels::BoostPad));
    AddRamp(site, 0, 1.8f);
}

void Spring(Node& site) {
    Pulse(Show(site, "spring-pad", obstacleModels::SpringPad));
    AddTrigger(site, Tags::kCarJumper, {kPadWidth - 1, 1, 3}, kPadWidth / 2);
    site.Add<CarJumper>().power = {0, 8, 10};
}

void StuntSpring(Node& site) {
    Spring(site);
    // The site already carries the tag of the jumper, so the tumble has its trigger on a child,
    // with the same size and place.
    Node& flip = site.AddChild("Flip");
    AddTrigger(flip, Tags::kTumbleTrigger, {kPadWidth - 1, 1, 3}, kPadWidth / 2);
    AddTumble(flip);
}

void Crest(Node& site) {
    // The site gets no model, only an unseen zone 40 wide and 140 long.
    AddTrigger(site.AddChild("Pull", {0, -4, 0}), Tags::kArtificialGravity, {40, 10, 140});
}

}  // namespace features

}  // namespace vantorq
