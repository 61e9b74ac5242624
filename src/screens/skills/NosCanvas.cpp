/*
 * Opens and closes the in-race skill panel. PanelSetActive sets the pace of the game, then starts
 * the fade of the dim and the flight of the buttons, and on closing has the steering check its
 * input. Update closes the panel once the level is completed, so that slow motion does not outlast
 * the race.
 */
#include "screens/skills/NosCanvas.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "frame/flow/Main.h"
#include "frame/shared/TimeManager.h"
#include "race/steering/PlayerSteering.h"
#include "screens/skills/NosButton.h"
#include "screens/skills/SkillButton.h"

namespace vantorq {
namespace {

constexpr float kSlowMotion = 0.2f;
constexpr float kFadeSeconds = 0.25f;
// The buttons fly in real time, whatever the game's pace.
constexpr float kFlightSeconds = 0.3f;
constexpr float kStaggerSeconds = 0.1f;

}  // namespace

void NosCanvas::Awake() {
    if (!instance) instance = this;
    filters->SetActive(false);
}

void NosCanvas::Update() {
    if (panelActive && Main::instance->isLevelCompleted) PanelSetActive(false);
}

void NosCanvas::PanelSetActive(bool active) {
    // The dim may still catch a press as it fades out, which is then a press on the road.
    if (!active && !panelActive) return Main::instance->playerSteering->CheckInput(true);
    panelActive = active;
    // Comes before SkillButtonsSetActive, which works out its times from the current scale.
    TimeManager::SetScale(active ? kSlowMotion : 1);
    FiltersSetActive(active);
    SkillButtonsSetActive(active);
    SkillTextSetActive(active);
    if (!active) Main::instance->playerSteering->CheckInput(true);
}

void NosCanvas::FiltersSetActive(bool active) {
    filtersGroupBlocksRaycasts(active);
    // Switched on even when closing, or the fade-out could not be seen; the end of the fade sets
    // the final state.
    filters->SetActive(true);
    filtersGroup->alpha = active ? 0 : 1;
    // A fade-out left running would switch the dim off at its end, even if the panel had been
    // opened again.
    fade_.Stop();
    fade_ = UiTween::Fade(*filtersGroup, active ? 1 : 0, kFadeSeconds).OnComplete([this, active] {
        filters->SetActive(active);
    });
}

void NosCanvas::SkillButtonsSetActive(bool active) {
    // Multiplying by the scale cancels the slow motion: at 0.2, 0.3 * 0.2 = 0.06 game seconds last
    // 0.3 real ones.
    const float duration = kFlightSeconds * Time::Scale();
    const float stagger = kStaggerSeconds * Time::Scale();
    float delay = 0;
    for (SkillButton* button : buttons) {
        if (active) button->node().SetActive(true);
        // The delay grows before it is passed on, so the first button already waits one stagger
        // and the second waits two.
        button->SetActive(active, duration, delay += stagger);
    }
}

void NosCanvas::SkillTextSetActive(bool active) {
    chooseText->node().SetActive(active);
}

void NosCanvas::filtersGroupBlocksRaycasts(bool blocks) {
    filtersGroup->blocksPointer = blocks;
}

SkillButton* NosCanvas::GetSkillButton(SkillType type) const {
    return SkillButton::FirstOfType(buttons, type);
}

void NosCanvas::AllButtonsSetActive(bool active) {
    nosButton->node().SetActive(active);
    for (SkillButton* button : buttons) button->node().SetActive(active);
}

}  // namespace vantorq
