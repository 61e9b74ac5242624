#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/PointerHandler.h"

namespace vantorq {

class Image;
class UiRect;

/// A value within a range, shown from left to right. Disable the component for a bar that ignores the pointer.
class Slider : public PointerHandler {
public:
    /// Raised only by a change.
    Event<float> onValueChanged;
    /// Filled to the value's share, and anchored at that share of its parent; both may be left empty.
    Ref<Image> fill;
    Ref<UiRect> handle;

    float Value() const { return value_; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueSilently(float value);
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    float value_ = 0, min_ = 0, max_ = 1;
};

}  // namespace vantorq
