#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Image;

/// The bar that grows with every car bought in the showroom, and never quite fills.
class GarageLevel : public Component {
public:
    static inline Ref<GarageLevel> instance;

    Ref<Image> fill;
    /// Flashes while the bar grows.
    Ref<Image> glow;

    void EarnGarageEXP(int carId);

private:
    void Awake() override;
};

}  // namespace vantorq
