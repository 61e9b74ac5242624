/*
 * Runs a pop-up panel whose two sliders tune the steering while the game is running. Start fills
 * the sliders and the steering from the preferences; after that, a slider's event carries its
 * value to the preferences, the steering and the texts. The steering is looked up on each use and
 * may be absent, in which case the value is still stored.
 */
#include "devtools/menu/DebugControlsManager.h"

#include "devtools/ValueText.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "frame/flow/Main.h"
#include "frame/store/PreferenceManager.h"
#include "race/steering/PlayerSteering.h"

namespace vantorq {

namespace {

constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.1f;
constexpr Vec3 kResetPosition{0, 0, 50};

PlayerSteering* FindSteering() {
    return Main::instance ? Main::instance->playerSteering.Get() : nullptr;
}

/// Without a leading zero, so that zero itself is an empty text.
std::string SliderText(float value) {
    const std::string text = ValueText::AtMostOneDecimal(value);
    // A text of "0.5" becomes ".5", and "0" becomes empty.
    return text.starts_with('0') ? text.substr(1) : text;
}

}  // namespace

// A value is the developer's choice, and is stored, only once its slider has been moved. A choice from an earlier
// game holds in this one too.
void DebugControlsManager::Start() {
    const float rotation = PreferenceManager::GetControlsRotation();
    const float sensitivity = PreferenceManager::GetControlsSensitivity();
    // Set silently, since the events would store these values as if the developer had chosen them.
    // The steering and the texts are therefore updated by hand below.
    slider_rotationSpeed->SetValueSilently(rotation);
    slider_sensitivity->SetValueSilently(sensitivity);
    if (PlayerSteering* steering = FindSteering()) {
        steering->rotateSpeed = rotation;
        steering->screenSensitivity = sensitivity;
    }
    UpdateTexts();
}

void DebugControlsManager::SetActiveMenu() {
    isMenuActive_ = !isMenuActive_;
    // A press during an animation must end it, or two routines would fight over the panel's scale
    // and active state.
    StopAllRoutines();
    StartRoutine(Animate(isMenuActive_));
}

Routine DebugControlsManager::Animate(bool opening) {
    const float duration = opening ? kOpenSeconds : kCloseSeconds;
    const float target = opening ? 1 : 0;
    panel->SetActive(true);
    // Unscaled time keeps the panel moving even when game time is stopped.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        panel->SetScale(Lerp(1 - target, target, (opening ? popUpCurve : closeCurve).Evaluate(elapsed / duration)));
        co_await NextFrame();
    }
    // The loop ends without evaluating the curve at 1, so the final scale is set here. A closing
    // panel is hidden only after it has shrunk.
    panel->SetScale(target);
    panel->SetActive(opening);
}

void DebugControlsManager::OnValueChangedRotation(float speed) {
    PreferenceManager::SetControlsRotation(speed);
    if (PlayerSteering* steering = FindSteering()) steering->rotateSpeed = speed;
    UpdateTexts();
}

void DebugControlsManager::OnValueChangedSensitivity(float sensitivity) {
    PreferenceManager::SetControlsSensitivity(sensitivity);
    if (PlayerSteering* steering = FindSteering()) steering->screenSensitivity = sensitivity;
    UpdateTexts();
}

// The sliders' events carry the values on to the store and the steering.
void DebugControlsManager::OnDefaultPressed() {
    slider_rotationSpeed->SetValue(PreferenceManager::GetDefaultRotation());
    slider_sensitivity->SetValue(PreferenceManager::GetDefaultSensitivity());
}

void DebugControlsManager::OnResetCarPressed() {
    Node& car = *Main::instance->playerObject;
    // Only place and heading are set here; the car's speed is not touched.
    car.SetPosition(kResetPosition);
    car.SetRotation(kNoRotation);
}

void DebugControlsManager::UpdateTexts() {
    // The rotation is cut to a whole number for display only: 187.9 shows as 187, while the slider
    // keeps 187.9. Anything from 0 up to 1 shows as an empty text.
    text_rotationSpeed->SetText(SliderText(std::trunc(slider_rotationSpeed->Value())));
    text_sensitivity->SetText(SliderText(slider_sensitivity->Value()));
}

}  // namespace vantorq
