/*
 * Adds an on or off state to a button and shows the look that matches it.
 */
#include "engine/ui/controls/Toggle.h"

namespace vantorq {

void Toggle::SetOn(bool on) {
    const bool changed = on != on_;
    SetOnSilently(on);
    if (changed) onValueChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void Toggle::OnClick(const PointerEvent& event) {
    // Flips first, so onClick handlers see the new state.
    SetOn(!on_);
    Button::OnClick(event);
}

}  // namespace vantorq
