#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace vantorq {

class Collider;

/// A careful player's sense of timing for what swings across the road: wrecking balls and rotor blades.
namespace Swing {

bool IsSwung(const Collider& thing);
/// Points all through a swung thing, where they will be in the world after that many seconds.
std::vector<Vec3> PointsIn(const Collider& thing, float seconds);

}  // namespace Swing

}  // namespace vantorq
