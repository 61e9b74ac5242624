#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// At start, lets the spline on its node sag here and there. For scenery only: a road would tear from its neighbours.
class RoadRandomizer : public Component {
public:
    /// Greater values lower fewer points, and further.
    float magnitude = 0;

private:
    void Start() override { Randomize(); }

    void Randomize();
};

}  // namespace vantorq
