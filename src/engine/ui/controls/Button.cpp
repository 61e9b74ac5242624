/*
 * Works out the squash from the press state and the unscaled time since the release.
 */
#include "engine/ui/controls/Button.h"

namespace vantorq {
namespace {

constexpr Vec2 kSquashDepth{0.05f, 0.11f};
constexpr float kSpringSeconds = 0.3f;
constexpr float kSpringSwings = 1.25f;

}  // namespace

Vec2 Button::Squash() const {
    if (!squashes) return Vec2(1);
    if (pressed_) return 1.f - kSquashDepth;
    const float progress = Clamp01(static_cast<float>(Time::UnscaledNow() - releasedAt_) / kSpringSeconds);
    // A damped swing: the release starts at the pressed scale, a progress of 0.2 passes through 1,
    // and 0.4 overshoots to (1.03, 1.066).
    return 1.f - kSquashDepth * ((1 - progress) * std::cos(progress * kSpringSwings * 2 * kPi));
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
    onPress();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    releasedAt_ = Time::UnscaledNow();
}

}  // namespace vantorq
