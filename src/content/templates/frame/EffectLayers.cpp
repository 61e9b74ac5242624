/*
 * Sets up the particle layers that effects are stacked from. AddBurst gives each a child node and
 * the settings they share, and the builders then add motion, mostly through Scatter or AimUp, with
 * sizes in proportion to `reach`. Shockwave builds on Ring, Fireballs on Smoke and Confetti on
 * Debris, so a change to the base also reaches them wherever they don't override it. AlongGround,
 * Forward and Lasting alter a finished layer and return it, so they can be wrapped round a
 * builder's call.
 */
#include "content/templates/frame/EffectLayers.h"

#include "content/kit/Palette.h"

namespace vantorq::effects {
namespace {

using Emitter = ParticleSystem::Emitter;
using Range = ParticleSystem::Range;

// Lets a range be written in fractions of `reach`: Between(0.03f, 0.055f, 2) gives 0.06 to 0.11.
Range Between(float low, float high, float unit) {
    return {low * unit, high * unit};
}

ParticleSystem& AddBurst(Node& effect, int count, ParticleShape shape, Colors colors, Range lifetime) {
    // A node of its own lets AimUp turn one layer and leave those stacked beside it alone.
    auto& layer = effect.AddChild("Layer").Add<ParticleSystem>();
    layer.looping = false;
    layer.bursts = {{count}};
    layer.shape = shape;
    layer.colors = std::move(colors);
    layer.lifetime = lifetime;
    // Flash and Ring rely on this to stay where they are. Layers that move set a speed afterwards.
    layer.speed = 0;
    return layer;
}

/// Fast at first, coming to rest near `reach`.
void Scatter(ParticleSystem& layer, float reach, float drag) {
    layer.emitter = Emitter::Sphere;
    layer.radius = reach * 0.15f;
    layer.drag = drag;
    // Slowed in proportion to its speed, a particle covers speed / drag in all. A reach of 2 with
    // a drag of 5 gives speeds of 5 to 11, and so ways of 1 to 2.2.
    layer.speed = Between(0.5f, 1.1f, reach * drag);
}

void AimUp(ParticleSystem& layer, float spread) {
    // Turns the node's +z upwards. Forward does not undo this, so it suits only layers that were
    // not aimed up.
    layer.node().SetLocalEuler({-90, 0, 0});
    layer.coneAngle = spread;
}

void Tumble(ParticleSystem& layer, float degreesPerSecond) {
    layer.rotation = {0, 360};
    layer.spin = {-degreesPerSecond, degreesPerSecond};
}

}  // namespace

ParticleSystem& Flash(Node& effect, float reach, Color color, ParticleShape shape) {
    ParticleSystem& layer = AddBurst(effect, 1, shape, {color}, 0.22f);
    layer.additive = true;
    // `reach` is measured from the middle and `size` is the full width, hence the doubling.
    layer.size = 2 * reach;
    layer.rotation = {0, 360};
    layer.sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 1.1f}};
    layer.alphaOverLife = {{0, 1}, {1, 0}};
    return layer;
}

ParticleSystem& Ring(Node& effect, float reach, Color color) {
    ParticleSystem& layer = AddBurst(effect, 1, ParticleShape::Ring, {color}, 0.42f);
    layer.size = 2 * reach;
    layer.sizeOverLife = {{0, 0.15f}, {0.35f, 0.75f}, {1, 1}};
    layer.alphaOverLife = {{0, 1}, {0.4f, 0.8f}, {1, 0}};
    return layer;
}

ParticleSystem& Shockwave(Node& effect, float reach, Color color) {
    ParticleSystem& layer = Ring(effect, reach, color);
    // Just clear of the ground, as a flat ring in the same plane as a surface would flicker
    // against it.
    layer.node().SetLocalPosition(kUp * 0.1f);
    layer.level = true;
    layer.lifetime = 0.55f;
    return layer;
}

ParticleSystem& Sparks(Node& effect, int count, float reach, Colors colors) {
    ParticleSystem& layer = AddBurst(effect, count, ParticleShape::Disc, std::move(colors), {0.25f, 0.5f});
    Scatter(layer, reach, 5);
    layer.size = Between(0.03f, 0.055f, reach);
    layer.stretch = 0.07f;
    layer.gravity = reach;
    return layer;
}

ParticleSystem& Stars(Node& effect, int count, float reach, Colors colors) {
    ParticleSystem& layer = AddBurst(effect, count, ParticleShape::Star, std::move(colors), {0.45f, 0.75f});
    Scatter(layer, reach, 6);
    Tumble(layer, 260);
    layer.size = Between(0.16f, 0.3f, reach);
    layer.sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.1f}};
    return layer;
}

ParticleSystem& Smoke(Node& effect, int count, float reach, Color color) {
    ParticleSystem& layer = AddBurst(effect, count, ParticleShape::Smoke, {color, color.Shaded(0.85f)}, {0.5f, 0.9f});
    // Three quarters of the reach is enough, because the puffs are themselves 0.5 to 0.8 of it
    // wide and fill the rest.
    Scatter(layer, reach * 0.75f, 5);
    Tumble(layer, 70);
    layer.gravity = -0.5f * reach;
    layer.size = Between(0.5f, 0.8f, reach);
    layer.sizeOverLife = {{0, 0.4f}, {0.3f, 0.85f}, {1, 1}};
    layer.alphaOverLife = {{0, 0.9f}, {0.4f, 0.7f}, {1, 0}};
    return layer;
}

ParticleSystem& Fireballs(Node& effect, int count, float reach) {
    // Keeps Smoke's scatter, tumble, upward drift and size. The white is a filler that the next
    // line replaces.
    ParticleSystem& layer = Smoke(effect, count, reach, kWhite);
    layer.colors = {Rgb(0xfff2a0), Rgb(0xffc526), Rgb(0xff8a1a)};
    layer.endColor = Rgb(0xe8321a);
    layer.lifetime = {0.35f, 0.6f};
    layer.sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0.4f}};
    layer.alphaOverLife = {{0, 1}, {0.7f, 0.95f}, {1, 0}};
    return layer;
}

ParticleSystem& Debris(Node& effect, int count, float reach, Colors colors, ParticleShape shape) {
    ParticleSystem& layer = AddBurst(effect, count, shape, std::move(colors), {0.6f, 0.95f});
    AimUp(layer, 50);
    Tumble(layer, 420);
    layer.speed = Between(1.8f, 3.4f, reach);
    // Speed and gravity both grow with `reach`, so the flight takes equally long at any size. A
    // piece thrown straight up at 3.4 * reach peaks after about 0.57 s, at some 0.96 * reach.
    layer.gravity = 6 * reach;
    layer.size = Between(0.08f, 0.17f, reach);
    return layer;
}

ParticleSystem& Confetti(Node& effect, int count, float reach) {
    using namespace palette;
    ParticleSystem& layer =
        Debris(effect, count, reach, {palette::kRed, kGold, palette::kGreen, kCyan, kPink, kPurple, kWhite},
               ParticleShape::Square);
    layer.coneAngle = 75;
    layer.lifetime = {1.1f, 1.8f};
    layer.speed = Between(1.5f, 5, reach);
    // The drag soon stops the throw, and the weak gravity then lets the pieces sink slowly through
    // their longer life.
    layer.drag = 3.5f;
    layer.gravity = 0.9f * reach;
    layer.size = Between(0.04f, 0.075f, reach);
    layer.tumbles = true;
    return layer;
}

ParticleSystem& Rising(Node& effect, int count, float reach, Colors colors, ParticleShape shape) {
    ParticleSystem& layer = AddBurst(effect, count, shape, std::move(colors), {0.5f, 0.9f});
    AimUp(layer, 6);
    layer.radius = reach;
    layer.speed = Between(0.9f, 2, reach);
    layer.size = Between(0.25f, 0.5f, reach);
    layer.sizeOverLife = {{0, 0.2f}, {0.25f, 1}, {1, 0.3f}};
    return layer;
}

ParticleSystem& AlongGround(ParticleSystem& layer) {
    layer.emitter = Emitter::Circle;
    // Multiplies what the builder set, so it must be applied after it and only once: Smoke with a
    // reach of 1.8 has a radius of about 0.2, which becomes 0.61.
    layer.radius *= 3;
    return layer;
}

ParticleSystem& Forward(ParticleSystem& layer, float spread) {
    layer.emitter = Emitter::Cone;
    layer.coneAngle = spread;
    return layer;
}

ParticleSystem& Lasting(ParticleSystem& layer, float seconds) {
    // Reads the burst before clearing it, so the layer must still have one and this can't be
    // applied twice. A count of 70 over 0.4 s comes to about 28 particles.
    layer.rateOverTime = layer.bursts.front().count;
    layer.bursts.clear();
    layer.duration = seconds;
    return layer;
}

}  // namespace vantorq::effects
