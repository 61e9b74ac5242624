#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Label;

/// A speed, and the gear that goes with it.
class SpeedIndicators : public Component {
public:
    static inline Ref<SpeedIndicators> instance;

    Ref<Label> speedText, gearText;

    void ShowSpeed(float speed);

private:
    void Awake() override { instance = this; }
};

}  // namespace vantorq
