/*
 * Keeps a value within its range and mirrors it in the fill and the handle, with drags, range
 * changes and setters all ending in SetValueSilently.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/Image.h"

namespace vantorq {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    // Compared after clamping, so pushing past an end already reached raises nothing.
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueSilently(float value) {
    value_ = Clamp(value, min_, max_);
    const float share = InverseLerp(min_, max_, value_);
    if (fill) fill->SetFill(share);
    if (!handle) return;
    Placement placement = handle->GetPlacement();
    // With equal anchors the span between them is zero, so the handle's width is its own size.
    placement.anchorMin.x = placement.anchorMax.x = share;
    handle->Place(placement);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Clamps anew: 8 in a new range of 0 to 5 becomes 5 and raises the event.
    SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect area = UiRect::Of(*this).Area();
    SetValue(Lerp(min_, max_, InverseLerp(area.min.x, area.max.x, ToLocal(event.position).x)));
}

}  // namespace vantorq
