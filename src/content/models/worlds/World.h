#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Color.h"

namespace vantorq {

class Roadside;

/// The colours of a road.
struct RoadStyle {
    /// A solid wall, or a rail on posts.
    enum class Barrier { Wall, Rail };

    Color asphalt;
    /// Where there are lamps at night: what the asphalt brightens to in the middle of each stretch.
    std::optional<Color> lamplit;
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

/// The part of a world that one level runs through. Both functions model one stretch of about 50 units.
struct District {
    std::string_view name;
    RoadStyle road;
    /// The ground and all that is seen from afar, in about 1,000 triangles.
    void (*dress)(Roadside&) = nullptr;
    /// Small things and marks on the road, which are drawn only nearby, in about 400.
    void (*trim)(Roadside&) = nullptr;
};

/// Everything that gives a chapter its look.
struct World {
    std::string_view name;
    Skyline skyline;
    /// Where there is one, the ground is level water at this height in place of land that follows the road.
    std::optional<float> seaLevel;
    std::span<const District> districts;

    /// Null for an unknown name.
    const District* FindDistrict(std::string_view districtName) const;
};

/// Where a road runs.
struct Setting {
    const World& world;
    const District& district;
};

extern const World kCity;
extern const World kDesert;
extern const World kIndustrial;
extern const World kRural;
extern const World kOcean;

/// Null for an unknown name.
const World* FindWorld(std::string_view name);

}  // namespace vantorq
