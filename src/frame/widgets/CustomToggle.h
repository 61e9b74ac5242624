#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/controls/Button.h"

namespace vantorq {

class Image;

/// An on/off switch whose handle slides, also while the game is paused.
class CustomToggle : public Button {
public:
    bool isOn = false;
    /// Seconds that the handle takes to slide.
    float toggleDuration = 0.12f;
    Ref<Node> handle;
    /// The handle's two resting places.
    Ref<Node> transform_on, transform_off;
    Ref<Image> background;
    Color backgroundColor_on, backgroundColor_off;
    Event<> onToggle;

    /// Slides, and raises `onToggle` at once.
    void SetToggle(bool on);
    /// Without slide or event.
    void SetDefaultToggle(bool on);

    void OnPointerDown(const PointerEvent& event) override;

private:
    void Start() override { Settle(); }
    void OnDisable() override;

    Routine Slide();
    void Settle();

    RoutineHandle slide_;
};

}  // namespace vantorq
