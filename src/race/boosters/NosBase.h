#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The head-start booster's bottles on the car.
class NosBase : public Component {
public:
    Vec3 size{0.8f, 0.4f, 1};

    /// Knocks them off.
    void Ended();
};

}  // namespace vantorq
