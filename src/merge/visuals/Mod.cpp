#include "merge/visuals/Mod.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTween.h"

namespace vantorq {
namespace {

constexpr float kFlashSeconds = 0.2f;
/// Short of white, so that the new part can be made out at once.
constexpr float kPeakGlow = 0.7f;

}  // namespace

void Mod::OnEnable() {
    glow_.Stop();
    flash->SetAlpha(0);
}

void Mod::CallHighlightOP() {
    if (!flash_.IsRunning()) flash_ = StartRoutine(HighlightOP());
}

Routine Mod::HighlightOP() {
    for (const auto& burst : bursts) burst->Play();
    GlowTo(kPeakGlow);
    co_await Seconds(kFlashSeconds);
    GlowTo(0);
}

void Mod::GlowTo(float glow) {
    glow_.Stop();
    glow_ = UiTween::Fade(*flash, glow, kFlashSeconds);
}

}  // namespace vantorq
