/*
 * Places a speed label relative to its parent, sets it loose there, and lets it drift and fade
 * until it destroys its own node.
 */
#include "merge/visuals/MPHeffect.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"

namespace vantorq {
namespace {

constexpr Vec3 kStart{0, 0.783f, 0.055f};
constexpr float kDrift = 0.6f;
constexpr float kSeconds = 1;

}  // namespace

void MPHeffect::ActiveOPS(int mphValue) {
    node().SetLocalPosition(kStart);
    node().SetLocalEuler({-90, 0, 0});
    text->SetText(
        fmt::format("<size=3><color=#FF0000>{}</color></size> <size=2><color=#FFFFFF>MPH</color></size>", mphValue));
    // Detached only after the local placement above, which needs the parent.
    node().SetParent(nullptr);
    Tween::Move(node(), node().Position() + kForward * kDrift, kSeconds);
    // Stays opaque for 0.5 seconds, then fades for 0.5, ending together with the move.
    UiTween::Fade(*text, 0, kSeconds / 2).SetDelay(kSeconds / 2).OwnedBy(*this).OnComplete([this] {
        node().Destroy();
    });
}

}  // namespace vantorq
