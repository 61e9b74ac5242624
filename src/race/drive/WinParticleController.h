#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class ParticleSystem;

/// Switches the wind streaks on its node and below between a gale and their own rates.
class WinParticleController : public Component {
public:
    void SetActive(bool active);

private:
    struct Streaks {
        Ref<ParticleSystem> system;
        float rateOverTime = 0;
        float rateOverDistance = 0;
    };

    void Awake() override;

    std::vector<Streaks> streaks_;
};

}  // namespace vantorq
