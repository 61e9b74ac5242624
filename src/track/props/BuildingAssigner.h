#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

/// A designer's tool that stands a random building on each of a list of plots.
class BuildingAssigner : public Component {
public:
    std::vector<Ref<Node>> buildingEmptyList;
    std::vector<Template> buildingPrefabs;
    bool assign = false;

    /// Replaces whatever stands on the plots, provided that `assign` is set.
    void AssignBuildingsToEmpties();
};

}  // namespace vantorq
