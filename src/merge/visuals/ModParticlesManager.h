#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Switches the effects of every fitted part over for the race.
class ModParticlesManager : public Component {
public:
    static inline Ref<ModParticlesManager> instance;

    void RaceModeActive();

private:
    void Awake() override;
};

}  // namespace vantorq
