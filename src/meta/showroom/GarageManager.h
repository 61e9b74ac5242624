#pragma once

#include "engine/scene/Component.h"

namespace vantorq::VantorqGarage {

/// The showroom, which offers three new cars at fixed levels.
class GarageManager : public Component {
public:
    static inline Ref<GarageManager> instance;

    bool panelActive = false;

    void DiamondLabelUpdate();
    void CarCostsUpdate();
    void BuyButtonUpdate();
};

}  // namespace vantorq::VantorqGarage
