#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The head-start booster's bottles on the car.
class NosBase : public Component {
public:
    /// Knocks them off.
    void Ended();
};

}  // namespace vantorq
