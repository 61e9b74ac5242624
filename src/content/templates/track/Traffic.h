#pragma once

#include "content/templates/track/LevelDesign.h"
#include "track/traffic/TrafficData.h"

namespace vantorq {

/// Everyday cars in everyday paints, as many as the design asks for.
TrafficData MakeTraffic(TrafficDesign design);

}  // namespace vantorq
