#pragma once

#include <cstdint>

#include "content/models/cars/Silhouette.h"
#include "engine/core/Color.h"

namespace vantorq {

enum class Livery { Plain, TwoTone, SideLine, CentreStripe, TwinStripes, Roundel, Slashes, Chequers, Flames, Arrow };

/// What a car wears beyond its body; any number can be joined with `|`.
namespace Extra {
enum : uint32_t {
    kChrome = 1 << 0,
    kAccentRoof = 1 << 1,
    kRoofRack = 1 << 2,
    kSurfboard = 1 << 3,
    kTaxiSign = 1 << 4,
    kRoofLamps = 1 << 5,
    kSpotLamps = 1 << 6,
    kBullBar = 1 << 7,
    kRoofScoop = 1 << 8,
    /// Splitter, skirts and diffuser.
    kAero = 1 << 9,
    kSideIntakes = 1 << 10,
    kCanards = 1 << 11,
    kTailFins = 1 << 12,
    /// The accent colour shines, and light spills along the sills.
    kNeon = 1 << 13,
};
}  // namespace Extra

/// What sets one car of the catalogue apart from the others of its silhouette.
struct CarDesign {
    bool Has(uint32_t extra) const { return (extras & extra) != 0; }

    BodyStyle style;
    uint32_t paint, accent;
    Livery livery = Livery::Plain;
    uint32_t extras = 0;
    /// Lowers the roof by this much.
    float chop = 0;
};

const CarDesign& DesignOf(int id);

}  // namespace vantorq
