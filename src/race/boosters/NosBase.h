#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The head-start booster's bottles on the car. They drop off once the nitro that they gave is spent.
class NosBase : public Component {
public:
    Vec3 size{0.8f, 0.4f, 1};

    /// Knocks them off.
    void Ended();

private:
    void Start() override { StartRoutine(RideUntilSpent()); }

    Routine RideUntilSpent();
};

}  // namespace vantorq
