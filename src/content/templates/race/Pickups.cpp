/*
 * Builds a pickup of any collectible type from one recipe: a still root with the trigger, a model
 * that the animator moves, and an effect on the ground. A rocket gets further parts at the end,
 * since these need the model and the effect to exist already.
 */
#include "content/templates/race/Pickups.h"

#include "content/models/race/PowerUpModels.h"
#include "content/templates/race/RaceEffects.h"
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "frame/shared/Tags.h"
#include "race/powerups/Collectible.h"
#include "race/powerups/Rocket.h"

namespace vantorq {
namespace {

constexpr float kHoverHeight = 1.9f;
constexpr float kModelScale = 1.35f;
constexpr float kReach = 2.2f;

/// Bobs and turns; a flat emblem only sways, so that it is never seen edge on.
Clip Hovering(Node& model, bool turnsRound, float pitch) {
    // Both curves end where they began, or a full turn later, so the loop shows no jump. The
    // height goes from 1.9 to 2.3 after one second and back.
    constexpr float kPeriod = 2;
    const Curve bob{{0, kHoverHeight}, {kPeriod / 2, kHoverHeight + 0.4f}, {kPeriod, kHoverHeight}};
    // The full turn uses straight segments to keep a steady speed; the sway eases between 35
    // degrees either way.
    const Curve turn =
        turnsRound ? Curve::Straight({{0, 0}, {kPeriod, 360}}) : Curve{{0, -35}, {kPeriod / 2, 35}, {kPeriod, -35}};
    return {.name = "hover",
            .tracks = {{bob,
                        [&model](float y) {
                            // Holds a reference to the node itself, which must outlive the clip.
                            // Model and animator belong to the same pickup.
                            model.SetLocalPosition({0, y, 0});
                        }},
                       {turn,
                        [&model, pitch](float yaw) {
                            model.SetLocalEuler({pitch, yaw, 0});
                        }}},
            .loops = true};
}

// Turns a finished pickup into a rocket, reusing its model and idle effect.
void MakeItHome(Node& pickup, Node& model, Node& idleEffect) {
    // A body of its own lets it strike what has none, and keeps it from counting as part of the car that it rides on.
    pickup.Add<RigidBody>().SetKinematic(true);

    auto& rocket = pickup.Add<Rocket>();
    rocket.body = model;
    rocket.idleEffect = idleEffect;
    rocket.curve = {{0, 0}, {0.1f, 0.1f}, {0.2f, 0.12f}, {0.35f, 0}};
    Node& nozzle = model.AddChild("Nozzle", {0, 0, -1.1f});
    rocket.exhaust = nozzle.Add<ParticleSystem>();
    // The exhaust must be started by a call; it doesn't play when the pickup appears.
    rocket.exhaust->playOnAwake = false;
    AddSmokeTrail(nozzle, {});
    AddJetFlame(nozzle, {}, Rgb(0xff7a1a), 0.8f);
}

}  // namespace

Node& MakePickup(CollectibleType type) {
    const bool isRocket = type == CollectibleType::Rocket;
    const Color color = PowerUpColor(type);
    Node& pickup = Node::Create(std::string(EnumName(type)) + " Pickup");
    pickup.SetTag(Tags::kCollectible);
    // Away from the rocket the sphere is centred 1 above the road and covers heights from -1.2 to
    // 3.2.
    pickup.Add<SphereCollider>(kReach, isRocket ? Vec3(0) : kUp).SetTrigger();
    pickup.Add<Collectible>().type = type;

    Node& model = pickup.AddChild("Model", {0, kHoverHeight, 0});
    model.SetScale(kModelScale);
    model.Add<MeshRenderer>(PowerUpMesh(type));
    // Sits on the root but moves only the model, so the trigger doesn't bob along.
    auto& animator = pickup.Add<Animator>();
    animator.clips = {Hovering(model, isRocket || type == CollectibleType::NOS, isRocket ? -55 : 0)};
    animator.defaultClip = "hover";

    Node& idleEffect = pickup.AddChild("Idle Effect");
    idleEffect.Add<MeshRenderer>(PickupPadMesh(), Material{.color = color});
    AddPickupGlow(idleEffect, color, kHoverHeight);

    if (isRocket) MakeItHome(pickup, model, idleEffect);
    return pickup;
}

}  // namespace vantorq
