#pragma once

#include "engine/render/effects/ParticleSystem.h"

/// The layers that effects are stacked from. Each adds one system to the effect, bursting once as it is switched on and
/// about `reach` units across from its middle, and hands it back for any last touch.
namespace vantorq::effects {

using Colors = std::vector<Color>;

ParticleSystem& Flash(Node& effect, float reach, Color color, ParticleShape shape = ParticleShape::Glow);
/// A widening ring that faces the camera, and one that lies on the ground.
ParticleSystem& Ring(Node& effect, float reach, Color color);
ParticleSystem& Shockwave(Node& effect, float reach, Color color);

// Thrown out in all directions.
ParticleSystem& Sparks(Node& effect, int count, float reach, Colors colors);
ParticleSystem& Stars(Node& effect, int count, float reach, Colors colors);
ParticleSystem& Smoke(Node& effect, int count, float reach, Color color);
ParticleSystem& Fireballs(Node& effect, int count, float reach);

// Thrown up, to fall again.
ParticleSystem& Debris(Node& effect, int count, float reach, Colors colors, ParticleShape shape = ParticleShape::Shard);
ParticleSystem& Confetti(Node& effect, int count, float reach);
/// Drifting up from all over a disc.
ParticleSystem& Rising(Node& effect, int count, float reach, Colors colors, ParticleShape shape);

/// Sends a layer out level, along the ground.
ParticleSystem& AlongGround(ParticleSystem& layer);
/// Sends it along the effect's +z, within that many degrees.
ParticleSystem& Forward(ParticleSystem& layer, float spread);
/// Has it emit its count every second for that long, in place of the burst.
ParticleSystem& Lasting(ParticleSystem& layer, float seconds);

}  // namespace vantorq::effects
