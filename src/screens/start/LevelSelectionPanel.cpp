/*
 * Swaps the merge screen for the choice between a regular race and a drift race. Both the plain
 * panel and the warning go through SetUpUI, which refreshes the two mode buttons and switches this
 * canvas against the merge board, its HUD and the main canvas, so that one side is on while the
 * other is off.
 */
#include "screens/start/LevelSelectionPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/flow/UIManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/TireSlot.h"
#include "merge/hud/MergeUI.h"
#include "meta/wheel/SpinManager.h"
#include "screens/hints/ObjectiveManager.h"
#include "screens/start/LevelSelectionButton.h"

namespace vantorq {

void LevelSelectionPanel::SetPanel(bool active) {
    constexpr float kHintSeconds = 2;
    if (!HasTires()) {
        ObjectiveManager::instance->PrintCustom(UIZone::Car, "EQUIP THE <color=#7BFF60>WHEELE</color> FOR THE RACE",
                                                kHintSeconds);
        Log::Info("NO WHEELS, NO RACE");
        return;
    }
    SetUpUI(active);
    levelPathPanel->SetActive(active);
    if (active) panelAnim->Restart(kOpenClip);
}

void LevelSelectionPanel::SetForcePanel() {
    // The warning goes first, because closing it brings the merge screen back; the other way
    // round, the panel just opened would lose its canvas. Without tires SetPanel stops at its
    // hint, and the merge screen stays.
    SetWarningPanel(false);
    SetPanel(true);
}

void LevelSelectionPanel::SetWarningPanel(bool active) {
    SetUpUI(active);
    StartRoutine(FadeWarning(active));
}

void LevelSelectionPanel::SetUpUI(bool active) {
    levelRaceButton->UpdateData();
    levelDriftButton->UpdateData();
    if (SpinManager::instance) SpinManager::instance->SpinButtonSetActive(!active);
    node().Get<Canvas>()->SetEnabled(active);
    MergeUI::instance->SetCanvas(!active);
    MergeBoard::instance->SetVisibility(!active);
    UIManager::instance->mainCanvas->SetEnabled(!active);
}

Routine LevelSelectionPanel::FadeWarning(bool active) {
    constexpr float kDuration = 0.3f;
    const float target = active ? 1 : 0;
    if (active) warningPanel->node().SetActive(true);
    for (float elapsed = 0; elapsed < kDuration; elapsed += Time::Delta()) {
        warningPanel->alpha = Lerp(1 - target, target, elapsed / kDuration);
        co_await NextFrame();
    }
    // The loop ends without drawing the end value, so it is set here.
    warningPanel->alpha = target;
    warningPanel->node().SetActive(active);
}

}  // namespace vantorq
