#pragma once

#include "track/obstacles/Obstacle.h"

namespace vantorq {

/// A trap set into the road; it behaves as any obstacle does.
class TrapRoadKeep : public Obstacle {};

}  // namespace vantorq
