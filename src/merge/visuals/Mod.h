#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Graphic;
class ParticleSystem;

/// Flashes a part white when it comes out of a merge.
class Mod : public Component {
public:
    /// A white cover over the part, faded in and out again.
    Ref<Graphic> flash;
    /// These go off with the flash.
    std::vector<Ref<ParticleSystem>> bursts;

    void CallHighlightOP();

private:
    void OnEnable() override;
    Routine HighlightOP();
    void GlowTo(float glow);

    RoutineHandle flash_;
    Tween glow_;
};

}  // namespace vantorq
