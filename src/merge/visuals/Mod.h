#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vantorq {

class MeshRenderer;
class ParticleSystem;

/// Flashes a part white when it comes out of a merge.
class Mod : public Component {
public:
    Ref<MeshRenderer> renderer;
    /// Bursts with the flash.
    Ref<ParticleSystem> sparks;

    void CallHighlightOP();

private:
    void OnEnable() override;
    Routine HighlightOP();
    void GlowTo(float glow);

    RoutineHandle flash_;
    Tween glow_;
};

}  // namespace vantorq
