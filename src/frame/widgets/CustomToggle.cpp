/*
 * A press flips the switch: SetToggle stores the new state and starts Slide, which moves the
 * handle frame by frame and hands over to Settle for the final position and colour.
 */
#include "frame/widgets/CustomToggle.h"

#include "engine/ui/Image.h"

namespace vantorq {

void CustomToggle::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    SetToggle(!isOn);
}

void CustomToggle::SetToggle(bool on) {
    isOn = on;
    slide_.Stop();
    slide_ = StartRoutine(Slide());
    onToggle();
}

void CustomToggle::SetDefaultToggle(bool on) {
    isOn = on;
    Settle();
}

// The slide dies with its panel, and must not leave the handle half way.
void CustomToggle::OnDisable() {
    if (handle) Settle();
}

Routine CustomToggle::Slide() {
    for (float elapsed = 0; elapsed < toggleDuration; elapsed += Time::UnscaledDelta()) {
        const float progress = elapsed / toggleDuration;
        // Progress is measured from off to on, so switching off runs it backwards: at 0.25 of the
        // time the handle is at 0.75.
        handle->SetPosition(Lerp(transform_off->Position(), transform_on->Position(), isOn ? progress : 1 - progress));
        co_await NextFrame();
    }
    Settle();
}

void CustomToggle::Settle() {
    background->color = isOn ? backgroundColor_on : backgroundColor_off;
    handle->SetPosition((isOn ? transform_on : transform_off)->Position());
}

}  // namespace vantorq
