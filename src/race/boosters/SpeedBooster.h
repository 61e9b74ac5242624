#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The booster that raises the car's base speed for one race.
class SpeedBooster : public Component {
public:
    static inline Ref<SpeedBooster> instance;

    void SetActive(bool active);
    /// Up to 1.2, for a race rated easy.
    static float CalculateMultiplier();

private:
    void Awake() override;
};

}  // namespace vantorq
