#include "merge/visuals/Mod.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace vantorq {
namespace {

constexpr float kFlashSeconds = 0.2f;

}  // namespace

void Mod::OnEnable() {
    glow_.Stop();
    renderer->material().emission = kBlack;
}

void Mod::CallHighlightOP() {
    if (!flash_.IsRunning()) flash_ = StartRoutine(HighlightOP());
}

Routine Mod::HighlightOP() {
    sparks->Play();
    GlowTo(1);
    co_await Seconds(kFlashSeconds);
    GlowTo(0);
}

void Mod::GlowTo(float glow) {
    glow_.Stop();
    glow_ = Tween::Value(*this, renderer->material().emission.r, glow, kFlashSeconds,
                         [this](float value) { renderer->material().emission = kWhite.Shaded(value); });
}

}  // namespace vantorq
