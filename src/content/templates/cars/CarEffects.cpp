/*
 * Builds the particle systems that hang on a car: exhaust smoke, the burst for a fitted part, tail
 * flames and the systems of a fever. The ones that blow backwards start from AddRearEmitter,
 * additive and not playing, and each builder then overrides what differs. AddFeverEffects sorts
 * the results into lists of FeverMode. It walks car.brakeLights, so the lamps must be in place
 * before it is called.
 */
#include "content/templates/cars/CarEffects.h"

#include "content/templates/Emitters.h"
#include "merge/car/CarModifier.h"
#include "merge/fever/FeverMode.h"
#include "merge/visuals/ModParticleOP.h"

namespace vantorq {
namespace {

/// From a tail light to the exhaust below it.
constexpr Vec3 kLampToExhaust{0, -0.32f, -0.35f};

/// Glowing, and waiting to be played.
ParticleSystem& AddRearEmitter(Node& parent, std::string name, Vec3 localPosition) {
    ParticleSystem& particles = AddBackwardEmitter(parent, std::move(name), localPosition);
    // AddAura and the shop's rocket turn this back on, because there an inactive parent node holds
    // the system back instead.
    particles.playOnAwake = false;
    particles.additive = true;
    return particles;
}

ParticleSystem& AddLightTail(Node& lamp) {
    ParticleSystem& tail = AddRearEmitter(lamp, "Light Tail", {});
    tail.rateOverTime = 40;
    // No spread, so the tail stays one thin line: 16 a second for 0.25 s carries it 4 units behind
    // the lamp.
    tail.coneAngle = 0;
    tail.speed = 16;
    tail.lifetime = 0.25f;
    tail.size = 0.2f;
    tail.stretch = 0.07f;
    tail.colors = {Rgb(0xff3b30)};
    tail.alphaOverLife = {{0, 0.9f}, {1, 0}};
    return tail;
}

ParticleSystem& AddRoadSparks(Node& build) {
    ParticleSystem& sparks = AddRearEmitter(build, "Road Sparks", {0, 0.1f, -1.6f});
    sparks.rateOverTime = 50;
    sparks.radius = 0.9f;
    sparks.coneAngle = 22;
    sparks.speed = {10, 18};
    sparks.lifetime = {0.2f, 0.4f};
    sparks.size = {0.06f, 0.12f};
    sparks.stretch = 0.025f;
    sparks.colors = {Rgb(0xffe066), Rgb(0xffa030)};
    return sparks;
}

Node& AddAura(Node& build) {
    // Starts ahead of the car and blows back over it: 22 a second for 0.28 s is about 6.2 units.
    Node& node = build.AddChild("Fever Aura", {0, 0.8f, 2.6f});
    // The node is the switch here, not the system, so feverModeFX is given the node.
    node.SetActive(false);
    ParticleSystem& streaks = AddRearEmitter(node, "Streaks", {});
    streaks.playOnAwake = true;
    streaks.rateOverTime = 30;
    streaks.radius = 1.3f;
    streaks.coneAngle = 7;
    streaks.speed = 22;
    streaks.lifetime = 0.28f;
    streaks.size = {0.05f, 0.1f};
    streaks.stretch = 0.06f;
    streaks.colors = {Rgb(0xffd231), Rgb(0xfff3c4)};
    streaks.alphaOverLife = {{0, 0}, {0.2f, 0.8f}, {1, 0}};
    return node;
}

}  // namespace

void AddExhaustSmoke(Node& exhaust, Vec3 tip) {
    Node& node = exhaust.AddChild("Smoke", tip);
    // Its y axis points ahead, which is the axis along which the car's speed leans the smoke.
    node.SetLocalEuler({90, 0, 0});
    auto& smoke = node.Add<ParticleSystem>();
    smoke.shape = ParticleShape::Smoke;
    smoke.emitter = ParticleSystem::Emitter::Sphere;
    // By distance and not by time: 0.12 a unit is about one puff for every 8 units travelled, and
    // none from this rate while the car stands.
    smoke.rateOverDistance = 0.12f;
    smoke.speed = 0.4f;
    // In the turned frame -4.5 along y is backwards, and as z now points down, -0.6 lifts the
    // smoke a little.
    smoke.velocity = {0, -4.5f, -0.6f};
    smoke.lifetime = {0.25f, 0.4f};
    smoke.size = {0.4f, 0.55f};
    smoke.sizeOverLife = {{0, 0.4f}, {1, 1.3f}};
    smoke.alphaOverLife = {{0, 0.55f}, {1, 0}};
    smoke.rotation = {0, 360};
    smoke.collides = true;

    auto& control = node.Add<ModParticleOP>();
    control.type = MergeType::Exhaust;
    control.velocityoverlifeEffectActive = true;
}

ParticleSystem& AddEquipSparkles(Node& build) {
    ParticleSystem& stars = AddBurstEmitter(build, "Equip Sparkles", {0, 0.5f, 0}, ParticleShape::Star, 22);
    stars.emitter = ParticleSystem::Emitter::Circle;
    stars.radius = 1.7f;
    stars.speed = {1, 3};
    // Negative gravity pulls upwards, which is what makes the stars rise.
    stars.gravity = -7;
    stars.lifetime = {0.5f, 0.9f};
    stars.size = {0.3f, 0.6f};
    stars.spin = {-200, 200};
    stars.colors = {Rgb(0xffe066), Rgb(0x8dff6a), kWhite};
    stars.sizeOverLife = {{0, 0.3f}, {0.2f, 1}, {1, 0.2f}};
    return stars;
}

ParticleSystem& AddTailFlame(Node& parent, Vec3 localPosition, bool nitro) {
    ParticleSystem& flame = AddRearEmitter(parent, "Jet Flame", localPosition);
    // Undoes the setting of AddRearEmitter: added light would wash the colours below towards white
    // over a bright scene.
    flame.additive = false;
    flame.rateOverTime = 70;
    flame.coneAngle = 5;
    flame.speed = {9, 13};
    flame.lifetime = {0.13f, 0.2f};
    flame.size = {0.55f, 0.75f};
    flame.sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0.25f}};
    flame.stretch = 0.02f;
    flame.colors = {nitro ? Rgb(0xd6fbff) : Rgb(0xfff2a0)};
    flame.endColor = nitro ? Rgb(0x1f6bff) : Rgb(0xff3d0a);
    return flame;
}

void AddFeverEffects(FeverMode& fever, CarModifier& car) {
    // The two flames of a lamp share one place and differ only in colour and in the list they
    // join.
    for (Node* lamp : car.brakeLights) {
        fever.tailFX.emplace_back(AddLightTail(*lamp));
        fever.idleFeverFX.emplace_back(AddTailFlame(*lamp, kLampToExhaust, false));
        fever.nosInGameFX.emplace_back(AddTailFlame(*lamp, kLampToExhaust, true));
    }
    // One for the whole car, so outside the loop. The node of the CarModifier sits under the
    // animated holder, so the sparks and the aura follow the car's motions.
    fever.idleFeverFX.emplace_back(AddRoadSparks(car.node()));
    fever.feverModeFX.emplace_back(AddAura(car.node()));
}

}  // namespace vantorq
