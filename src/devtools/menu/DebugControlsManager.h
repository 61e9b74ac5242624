#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Label;
class Slider;

/// The developer's steering panel: two sliders whose values are stored and act at once.
class DebugControlsManager : public Component {
public:
    Curve popUpCurve, closeCurve;
    Ref<Label> text_rotationSpeed, text_sensitivity;
    Ref<Slider> slider_rotationSpeed, slider_sensitivity;
    Ref<Node> panel;

    /// Opens the panel, or closes it.
    void SetActiveMenu();
    void OnValueChangedRotation(float speed);
    void OnValueChangedSensitivity(float sensitivity);
    void OnDefaultPressed();
    void OnResetCarPressed();

private:
    void Start() override;
    void UpdateTexts();
    Routine Animate(bool opening);

    bool isMenuActive_ = false;
};

}  // namespace vantorq
