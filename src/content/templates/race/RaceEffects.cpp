/*
 * Builds the particle effects of cars and pickups and hands back each emitter, or the glow's node,
 * so that the caller can tune it, keep it and start it. Flame, smoke, dust and wind begin as
 * backward emitters and then get their own shape, life and colour. Drift smoke is a smoke trail
 * with some settings replaced, so a change to the trail shows in it too.
 */
#include "content/templates/race/RaceEffects.h"

#include "content/templates/Emitters.h"

namespace vantorq {

ParticleSystem& AddJetFlame(Node& parent, Vec3 position, Color color, float size) {
    ParticleSystem& flame = AddBackwardEmitter(parent, "Flame", position);
    flame.playOnAwake = false;
    flame.rateOverTime = 70;
    flame.coneAngle = 4;
    flame.lifetime = {0.12f, 0.2f};
    // Speed grows with size while the lifetime stays the same, so a flame keeps its proportions.
    // At size 0.7 the fastest particle flies 11.2 units a second for at most 0.2 seconds, about
    // 2.2 units.
    flame.speed = {12 * size, 16 * size};
    flame.size = size;
    flame.sizeOverLife = {{0, 1}, {1, 0.2f}};
    flame.stretch = 0.03f;
    flame.additive = true;
    flame.colors = {Lerp(color, kWhite, 0.6f)};
    flame.endColor = color;
    return flame;
}

ParticleSystem& AddSmokeTrail(Node& parent, Vec3 position) {
    ParticleSystem& smoke = AddBackwardEmitter(parent, "Smoke", position);
    smoke.playOnAwake = false;
    smoke.rateOverTime = 50;
    smoke.coneAngle = 6;
    smoke.lifetime = 0.4f;
    smoke.speed = 18;
    smoke.shape = ParticleShape::Smoke;
    smoke.size = {0.5f, 0.8f};
    smoke.sizeOverLife = {{0, 0.5f}, {1, 1.8f}};
    smoke.rotation = {0, 360};
    smoke.colors = {kWhite.WithAlpha(0.6f)};
    return smoke;
}

ParticleSystem& AddWheelDust(Node& parent, Vec3 position) {
    ParticleSystem& dust = AddBackwardEmitter(parent, "Dust", position);
    // The puffs stay where the car left them and do not travel along with it.
    dust.worldSpace = true;
    dust.maxParticles = 24;
    dust.coneAngle = 40;
    dust.lifetime = {0.4f, 0.7f};
    dust.speed = {1, 3};
    dust.gravity = -2;
    dust.shape = ParticleShape::Smoke;
    dust.size = {0.6f, 1};
    dust.sizeOverLife = {{0, 0.5f}, {1, 1.6f}};
    dust.rotation = {0, 360};
    dust.colors = {Rgb(0xf2ece2, 0.45f)};
    return dust;
}

ParticleSystem& AddDriftSmoke(Node& parent, Vec3 position, Color color) {
    // The speed of 18 is kept from the trail, so cutting the life from 0.4 to 0.26 shortens the
    // plume from 7.2 to about 4.7 units.
    ParticleSystem& smoke = AddSmokeTrail(parent, position);
    smoke.rateOverTime = 55;
    smoke.coneAngle = 8;
    smoke.lifetime = 0.26f;
    smoke.size = {0.8f, 1.1f};
    smoke.alphaOverLife = {{0, 1}, {1, 0}};
    smoke.colors = {Lerp(color, kWhite, 0.88f).WithAlpha(0.7f)};

    // Only the smoke is returned, so the sparks are reached through its node, as a child.
    auto& sparks = smoke.node().AddChild("Sparks").Add<ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.rateOverTime = 45;
    sparks.coneAngle = 30;
    sparks.lifetime = {0.15f, 0.3f};
    sparks.speed = {8, 16};
    sparks.size = {0.15f, 0.3f};
    sparks.stretch = 0.03f;
    sparks.additive = true;
    sparks.colors = {color};
    return smoke;
}

ParticleSystem& AddWindStreaks(Node& parent, const char* name, Color color, float speed, float width) {
    constexpr float kReach = 16;
    ParticleSystem& wind = AddBackwardEmitter(parent, name, {0, 2.6f, kReach});
    wind.emitter = ParticleSystem::Emitter::Box;
    wind.boxSize = {11, 4.5f, 2};
    wind.speed = speed;
    // Long enough to cover 32 units, from 16 ahead of the parent to 16 behind it: about 0.58
    // seconds at a speed of 55. `speed` must not be zero.
    wind.lifetime = 2 * kReach / speed;
    wind.size = {width / 2, width};
    wind.stretch = 0.07f;
    wind.alphaOverLife = {{0, 0}, {0.3f, 1}, {0.8f, 1}, {1, 0}};
    wind.colors = {color};
    return wind;
}

Node& AddPickupGlow(Node& parent, Color color, float height) {
    Node& glow = parent.AddChild("Glow", {0, height, 0});
    auto& halo = glow.Add<ParticleSystem>();
    // A single still particle is the whole halo. Its size swings between 5.1 and 6.
    halo.bursts = {{.count = 1}};
    halo.speed = 0;
    halo.size = 6;
    halo.sizeOverLife = {{0, 0.85f}, {0.5f, 1}, {1, 0.85f}};
    halo.alphaOverLife = Curve::Constant(0.55f);
    halo.colors = {color};
    return glow;
}

}  // namespace vantorq
