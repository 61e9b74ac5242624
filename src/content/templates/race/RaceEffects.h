#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vantorq {

class Node;
class ParticleSystem;

// Effects on cars and pickups. Each adds a child to `parent`; all but the glow wait to be played or given a rate.

/// A flame that shoots backward.
ParticleSystem& AddJetFlame(Node& parent, Vec3 position, Color color, float size);
/// Left behind by a rocket.
ParticleSystem& AddSmokeTrail(Node& parent, Vec3 position);
ParticleSystem& AddWheelDust(Node& parent, Vec3 position);
/// Tire smoke, with sparks in the colour of a combo tier.
ParticleSystem& AddDriftSmoke(Node& parent, Vec3 position, Color color);
/// Streaks of air that rush past the car.
ParticleSystem& AddWindStreaks(Node& parent, const char* name, Color color, float speed, float width);
/// A halo that breathes.
Node& AddPickupGlow(Node& parent, Color color, float height);

}  // namespace vantorq
