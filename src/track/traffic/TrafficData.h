#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace vantorq {

/// A level's road traffic.
struct TrafficData {
    /// The most cars on the road at once.
    int density = 0;
    /// Seconds between two attempts to spawn one.
    float spawnCooldown = 1;
    std::vector<Template> cars;

    const Template& GetRandomCarPrefab() const { return Random::Pick(cars); }
};

}  // namespace vantorq
