#pragma once

#include "engine/scene/Node.h"

namespace vantorq {

class FeverMode;
class CarModifier;
class ParticleSystem;

/// Smoke from the tip of an exhaust model.
void AddExhaustSmoke(Node& exhaust, Vec3 tip);
/// Stars that rise round the car when a part is fitted.
ParticleSystem& AddEquipSparkles(Node& build);
/// A jet of fire that points backwards, and is off until played.
ParticleSystem& AddTailFlame(Node& parent, Vec3 localPosition, bool nitro);
/// Hangs the flames, light tails and sparks of a fever on the player's car.
void AddFeverEffects(FeverMode& fever, CarModifier& car);

}  // namespace vantorq
