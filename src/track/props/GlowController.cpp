/*
 * Tweens the material's emission to one colour, and on completion calls itself with the two
 * colours swapped, which keeps the glow going.
 */
#include "track/props/GlowController.h"

#include "engine/animation/Tween.h"
#include "engine/render/MeshRenderer.h"

namespace vantorq {

void GlowController::Glow(Color next, Color after) {
    // Emission() uses the renderer unchecked, so no tween may start without one.
    if (!renderer) return;
    Tween::To(
        *this, next, delay, [this] { return Emission(); }, [this](Color glow) { Emission() = glow; })
        .SetEase(Ease::Flash)
        .OnComplete([this, next, after] { Glow(after, next); });
}

Color& GlowController::Emission() const {
    return renderer->materials.at(materialIndex).emission;
}

}  // namespace vantorq
