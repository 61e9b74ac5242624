#pragma once

#include <span>
#include <string_view>

namespace vantorq {

class Node;

/// A kind of thing that a level can stand on its road.
struct FeatureKind {
    /// The child of the road piece that it goes under.
    enum class Group { Obstacles, Ramps, Collectibles, Env };

    std::string_view name;
    Group group;
    /// Builds it on `site`, an inactive node that a SplinePositioner holds on the road.
    void (*build)(Node& site);
};

std::span<const FeatureKind> FeatureKinds();
/// Null for an unknown name.
const FeatureKind* FindFeatureKind(std::string_view name);

}  // namespace vantorq
