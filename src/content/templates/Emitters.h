#pragma once

#include "engine/render/effects/ParticleSystem.h"

namespace vantorq {

// Bare particle systems, each on a new child of `parent`, for an effect to give a look to.

/// It blows along the parent's -z.
ParticleSystem& AddBackwardEmitter(Node& parent, std::string name, Vec3 position);
/// It throws `count` particles at once, each time it is played.
ParticleSystem& AddBurstEmitter(Node& parent, std::string name, Vec3 position, ParticleShape shape, int count);

}  // namespace vantorq
