/*
 * Holds the catalogue of car designs as a compile-time table and looks a design up by car id. Ids
 * count from 1 and follow the order of the rows, so inserting, removing or moving a row changes
 * which car an id stands for. The meshes, mounts and portrait of a car are all derived from its
 * row.
 */
#include "content/models/cars/CarDesign.h"

#include "content/models/cars/CarModel.h"

namespace vantorq {
namespace {

using enum BodyStyle;
using enum Livery;
using namespace Extra;

constexpr uint32_t kIvory = 0xfbf7ee, kInk = 0x23252f, kGold = 0xffc526;
// The sets build on each other: kExotic holds aero, side intakes, canards and the roof scoop. They
// are joined bits, so naming an extra again beside a set that already holds it changes nothing.
constexpr uint32_t kRacer = kAero | kSideIntakes, kExotic = kRacer | kCanards | kRoofScoop;

// A row reads as style, paint, accent, livery, extras and chop, and may stop early. The second
// one, a Saloon, stops after the accent and so has Livery::Plain, no extras and a chop of 0.
constexpr CarDesign kDesigns[] = {
    // Everyday cars.
    {Hatchback, 0xf2402f, kIvory, Plain, kAccentRoof},
    {Saloon, 0x4aa3f0, kIvory},
    {Van, 0x3fc9b0, kIvory, Plain, kAccentRoof | kChrome},
    {Pickup, 0xf08a2c, kIvory, TwoTone, kChrome},
    {Classic, 0x9bd84a, kIvory, Plain, kChrome},
    {Saloon, 0xffcb1f, kInk, Chequers, kTaxiSign | kChrome},
    {Offroader, 0x5f9e4b, kIvory, Plain, kAccentRoof | kRoofRack},
    {Hatchback, 0x2f6cf0, kIvory, TwinStripes, kSpotLamps | kChrome, 0.08f},
    {Van, 0xff7fa8, kIvory, TwoTone, kSurfboard | kAccentRoof | kChrome},
    {Roadster, 0x1fa866, kIvory, SideLine, kChrome},
    {Pickup, 0x3158d6, kGold, SideLine, kBullBar | kRoofLamps | kChrome},
    {Classic, kIvory, 0xe8332e, Roundel, kChrome | kSpotLamps, 0.1f},
    {Saloon, 0x8a4be0, kIvory, SideLine, kAccentRoof | kChrome | kTailFins, 0.1f},
    {Muscle, 0xff7a1a, kInk, CentreStripe, kChrome},
    // Tuned and sporting cars.
    {Rally, kIvory, 0x1f7df0, Slashes, kSpotLamps | kRoofScoop},
    {Offroader, 0xffc01f, kInk, Slashes, kBullBar | kRoofLamps | kAccentRoof},
    {Roadster, 0xe8262e, kIvory, Roundel, kChrome | kSideIntakes},
    {Muscle, 0x1e5be0, kIvory, TwinStripes, kChrome},
    {Hatchback, 0x8fe021, kInk, Arrow, kAero | kAccentRoof | kRoofScoop, 0.2f},
    {Sports, 0xc9d3e0, 0xe8262e, SideLine},
    {Pickup, 0x30323f, 0xff7a1a, Flames, kRoofLamps | kBullBar | kChrome, 0.14f},
    {Rally, 0x12b5a5, kGold, Roundel, kSpotLamps | kRoofScoop | kAero},
    {Classic, 0x7a2ee0, kGold, Flames, kChrome | kTailFins, 0.24f},
    {Sports, 0xffd21f, kInk, TwinStripes, kAero},
    {Van, 0x30323f, 0xf0303a, Arrow, kAero | kRoofLamps, 0.24f},
    {Muscle, 0xd91f35, kGold, Flames, kChrome | kAero, 0.06f},
    {Rally, 0xff4fa0, kIvory, Chequers, kRacer | kRoofScoop | kSpotLamps | kAccentRoof, 0.06f},
    {Sports, 0x14a0f5, kIvory, Roundel, kRacer},
    // Supercars.
    {Wedge, 0xf0262e, kInk, Plain, kRacer},
    {Roadster, 0xff9416, kInk, Arrow, kRacer | kCanards},
    {Muscle, 0x2a2c38, 0x7dff3a, TwinStripes, kRacer | kNeon, 0.1f},
    {Wedge, kIvory, 0xff3d8b, Slashes, kRacer | kAccentRoof},
    {Sports, 0x0fa85a, kGold, TwinStripes, kRacer | kCanards},
    {Rally, 0x2438b8, 0x35f0ff, Arrow, kExotic | kNeon | kRoofLamps, 0.1f},
    {Wedge, 0xffd21f, kInk, Arrow, kExotic},
    {Sports, 0x8b2cf0, 0x35f0ff, Flames, kExotic | kNeon, 0.04f},
    {Hypercar, 0xff6a14, kInk, Plain, kRacer},
    {Wedge, 0x8be61e, kInk, TwinStripes, kExotic | kTailFins},
    {Hypercar, 0x1f6ff5, kIvory, TwinStripes, kRacer | kCanards},
    {Prototype, kIvory, 0xe8262e, Roundel, kRacer | kRoofScoop},
    // Legends.
    {Hypercar, 0xe01230, kGold, Arrow, kExotic},
    {Wedge, 0x2a2440, 0xff3df0, Slashes, kExotic | kNeon | kTailFins},
    {Prototype, 0x10c9b5, kInk, Arrow, kExotic | kTailFins},
    {Hypercar, 0xf3f6ff, 0x20d5ff, Arrow, kExotic | kNeon | kTailFins},
    {Prototype, 0xff4a14, 0xffe93a, Flames, kExotic | kNeon | kTailFins},
    {Hypercar, 0x7420e8, 0x7dff3a, Slashes, kExotic | kNeon | kTailFins},
    {Prototype, 0x1636d0, 0x35f0ff, TwinStripes, kExotic | kNeon | kTailFins},
    {Hypercar, 0x23252f, 0xff3524, Flames, kExotic | kNeon | kTailFins},
    {Prototype, 0x23252f, kGold, Arrow, kExotic | kNeon | kTailFins},
    {Hypercar, 0xffbe1a, 0xfffbe8, Arrow, kExotic | kNeon | kTailFins | kChrome},
};
// DesignOf relies on this: its clamp knows only kCarModelCount, and with fewer rows than that the
// highest ids would read past the end of the table.
static_assert(std::size(kDesigns) == kCarModelCount);

}  // namespace

const CarDesign& DesignOf(int id) {
    // An id below 1 gives the first car and one above the count gives the last, so 0 and 1 both
    // read row 0. The reference points into a static table and stays valid for the whole run.
    return kDesigns[std::clamp(id, 1, kCarModelCount) - 1];
}

}  // namespace vantorq
