/*
 * Holds the table that ties a feature's name to its group and to the function that builds it. A
 * caller can walk the whole table or look up one row by name, and then run the row's `build` on a
 * site.
 */
#include "content/templates/track/Features.h"

#include "content/templates/race/Pickups.h"
#include "content/templates/track/Landmarks.h"
#include "content/templates/track/Launchers.h"
#include "content/templates/track/Obstacles.h"
#include "engine/scene/Node.h"

namespace vantorq {
namespace {

using enum FeatureKind::Group;

// `build` is a plain function pointer and cannot carry a pickup type along. As a template
// argument, the type gives each pickup a function of its own that fits the table.
template <CollectibleType type>
void Pickup(Node& site) {
    site.Attach(MakePickup(type));
}

// Names must be unique, because the lookup stops at the first match and a second row of the same
// name would not be found. Renaming a row makes a lookup by the old name return null.
constexpr FeatureKind kKinds[]{
    {"barrier", Obstacles, features::Barrier},
    {"barrels", Obstacles, features::Barrels},
    {"boulder", Obstacles, features::Boulder},
    {"hay", Obstacles, features::HayBales},
    {"container", Obstacles, features::Container},
    {"roadworks", Obstacles, features::Roadworks},
    {"cones", Obstacles, features::Cones},
    {"crates", Obstacles, features::Crates},
    {"post", Obstacles, features::Post},
    {"forklift", Obstacles, features::Forklift},
    {"tractor", Obstacles, features::Tractor},
    {"suv", Obstacles, features::Suv},
    {"turbine", Obstacles, features::Turbine},
    {"pendulum", Obstacles, features::Pendulum},
    {"spikes", Obstacles, features::SpikeTrap},
    {"toll", Obstacles, features::TollPlaza},
    {"mall", Obstacles, features::MallFront},

    {"jump", Ramps, features::Jump},
    {"stunt-jump", Ramps, features::StuntJump},
    {"boost", Ramps, features::BoostPad},
    {"spring", Ramps, features::Spring},
    {"stunt-spring", Ramps, features::StuntSpring},

    {"nos", Collectibles, Pickup<CollectibleType::NOS>},
    {"shield", Collectibles, Pickup<CollectibleType::Shield>},
    {"rocket", Collectibles, Pickup<CollectibleType::Rocket>},
    {"wing", Collectibles, Pickup<CollectibleType::Wing>},

    {"crest", Env, features::Crest},
    {"gantry", Env, features::StartGantry},
    {"drift-gantry", Env, features::DriftGantry},
    {"grid", Env, features::StartGrid},
    {"tunnel", Env, features::Tunnel},
    {"railway", Env, features::Railway},
    {"presses", Env, features::Presses},
    {"helicopter", Env, features::Chopper},
    {"big-wheel", Env, features::BigWheel},
    {"arrows", Env, features::ArrowBoards},
    {"bunting", Env, features::Bunting},
};

}  // namespace

std::span<const FeatureKind> FeatureKinds() {
    // The table lasts as long as the program, so the span and pointers to its rows stay valid.
    return kKinds;
}

const FeatureKind* FindFeatureKind(std::string_view name) {
    // Names must match exactly, case included. On an array the search returns a plain pointer, and
    // the end pointer has to become null because it points at no row.
    const auto kind = std::ranges::find(kKinds, name, &FeatureKind::name);
    return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace vantorq
