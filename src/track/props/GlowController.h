#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class MeshRenderer;

/// Makes one material of a renderer glow back and forth between two colours.
class GlowController : public Component {
public:
    Ref<MeshRenderer> renderer;
    int materialIndex = 0;
    /// Seconds from one colour to the other.
    float delay = 1;
    Color startColor;
    float startIntensity = 1;
    Color endColor;
    float endIntensity = 1;

private:
    void Awake() override { Glow(startColor * startIntensity, endColor * endIntensity); }
    void Glow(Color next, Color after);
    Color& Emission() const;
};

}  // namespace vantorq
