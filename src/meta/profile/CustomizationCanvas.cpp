/*
 * Takes a new player from the name page either straight out or on to the flag page, which fades
 * out together with the background. Both ways off the name page store the name first. A page stops
 * taking input when its fade begins, and nodes are switched off only when the fade has ended.
 * Sliding the name page between its two marks is a separate routine, held by a single handle.
 */
#include "meta/profile/CustomizationCanvas.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kMoveSeconds = 0.2f;

// Input is blocked at once, so that a second press during the fade cannot trigger the page again.
// The tween is returned for the caller to attach what happens at its end.
Tween FadeAway(CanvasGroup& page) {
    page.interactable = false;
    return UiTween::Fade(page, 0, kFadeSeconds).SetEase(Ease::Flash);
}

}  // namespace

void CustomizationCanvas::Awake() {
    if (!Instance) Instance = this;
}

void CustomizationCanvas::ActiveOP() {
    if (PreferenceManager::GetFakeLevel() > 1) return;
    Background->node().SetActive(true);
    UiTween::Fade(*Background, 1, kFadeSeconds);
    NamePanelActiveOP();
}

void CustomizationCanvas::NamePanelActiveOP() {
    NamePanel->node().SetActive(true);
    FlagPanel->node().SetActive(false);
}

void CustomizationCanvas::OnValueChanged() {
    const bool hasText = !inputText->Text().empty();
    NameButton->interactable = hasText;
    NameButton->node().Get<Image>()->color = hasText ? ButtonGreenBackground : ButtonGrayBackground;
}

void CustomizationCanvas::StoreName() const {
    // The default name is stored like a typed one, so readers of the preference cannot tell the
    // two apart.
    PreferenceManager::SetPlayerName(inputText->Text().empty() ? defaultName : inputText->Text());
}

void CustomizationCanvas::PressNamePlanelOP() {
    StoreName();
    FadeAway(*NamePanel).OnComplete([this] { node().SetActive(false); });
}

void CustomizationCanvas::FlagPanelActiveOP() {
    StoreName();
    // The flag page comes on before the name page has faded, which leaves no empty moment between
    // them.
    FlagPanel->node().SetActive(true);
    FadeAway(*NamePanel).OnComplete([this] { NamePanel->node().SetActive(false); });
}

void CustomizationCanvas::CompletedOP() {
    FadeAway(*FlagPanel);
    UiTween::Fade(*Background, 0, kFadeSeconds).OnComplete([this] { node().SetActive(false); });
}

void CustomizationCanvas::MoveNamePanelUp(bool moveUp) {
    Log::Info("moving {}", moveUp ? "up" : "down");
    isNamePanelUp_ = moveUp;
    // Without this, two moves in opposite directions would both set the panel's position every
    // frame.
    movePanelAction_.Stop();
    movePanelAction_ = StartRoutine(MoveLerp(moveUp));
}

// The marks are read every frame: they follow the screen when it changes size, as it does when a keyboard comes.
Routine CustomizationCanvas::MoveLerp(bool up) {
    const Ref<Node> from = up ? position_default : position_up;
    const Ref<Node> to = up ? position_up : position_default;
    for (float elapsed = 0; elapsed < kMoveSeconds; elapsed += Time::Delta()) {
        NamePanel->node().SetPosition(Lerp(from->Position(), to->Position(), elapsed / kMoveSeconds));
        co_await NextFrame();
    }
    // The loop ends without drawing the full distance, so this puts the panel exactly on its mark.
    NamePanel->node().SetPosition(to->Position());
}

}  // namespace vantorq
