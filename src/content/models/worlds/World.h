#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace vantorq {

class Roadside;

/// The colours of a world's road.
struct RoadStyle {
    /// A solid wall, or a rail on posts.
    enum class Barrier { Wall, Rail };

    Color asphalt;
    Color edgeLine = kWhite;
    Color kerb;
    Color shoulder;
    Barrier barrier = Barrier::Wall;
    /// The barrier's two colours: a wall's alternate, a rail's second is that of its posts.
    Color barrierColor;
    Color barrierAccent;
};

/// The silhouette on a world's horizon.
struct Skyline {
    enum class Form { Towers, Mesas, Stacks, Hills, Islands };

    Form form = Form::Hills;
    Color color;
};

/// Everything that gives a chapter its look.
struct World {
    std::string_view name;
    RoadStyle road;
    Skyline skyline;
    /// Where there is one, the ground is level water at this height in place of land that follows the road.
    std::optional<float> seaLevel;
    /// Models the ground and all that stands on it along one stretch of about 50 units, in at most 1,900 triangles.
    void (*dress)(Roadside&) = nullptr;
};

extern const World kCity;
extern const World kDesert;
extern const World kIndustrial;
extern const World kRural;
extern const World kOcean;

/// Null for an unknown name.
const World* FindWorld(std::string_view name);

}  // namespace vantorq
