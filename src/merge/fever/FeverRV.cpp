/*
 * Drives a panel that shows what was earned and offers a boost for a video. SetActive is the
 * centre of it: opening turns merge input off, starts a wait for an ad and fades the panel in,
 * while closing turns input on again and fades it out. A click is only passed to ADManager; the
 * boost itself starts in ActivateFeverBoost, which also closes the panel.
 */
#include "merge/fever/FeverRV.h"

#include <fmt/core.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/ads/AdStatus.h"
#include "merge/MergeController.h"
#include "merge/fever/FeverMode.h"

namespace vantorq {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kWaitingAlpha = 0.75f;

}  // namespace

void FeverRV::SetActive(bool active) {
    // Ends an earlier fade or ad wait, which would otherwise go on changing the alpha or the video
    // button against the new state.
    StopAllRoutines();
    if (active) {
        panel->SetActive(true);
        UpdateRVText();
        StartRoutine(PrepareAd());
    }
    StartRoutine(LerpCG(active ? 1 : 0));
    panelCG->interactable = active;
    MergeController::instance->allowInput = !active;
}

void FeverRV::OnClickRV() {
    ADManager::instance->OnFeverRVClicked();
}

void FeverRV::ActivateFeverBoost() {
    FeverMode::instance->SetBoostFeverMode();
    SetActive(false);
}

void FeverRV::UpdateEarnedText(int earned) {
    profitText->SetText(fmt::format("<size=+30><color=#00FF00>${}</color></size>\nEARNED", earned));
}

void FeverRV::UpdateRVText() {
    const int seconds = ADManager::instance->rv_boost_duration;
    // A duration of 90 seconds reads "1:30"; the seconds are padded to two digits.
    rvText->SetText(
        fmt::format("GET <color=#eb751a>BOOST</color> FOR {}:{:02} MINUTES", seconds / 60 % 60, seconds % 60));
}

void FeverRV::SetRvActive(bool active) {
    status->UpdateStatus(active);
    button_rv->interactable = active;
    buttonCG->alpha = active ? 1 : kWaitingAlpha;
}

Routine FeverRV::LerpCG(float alpha) {
    for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::Delta()) {
        panelCG->alpha = Lerp(panelCG->alpha, alpha, elapsed);
        co_await NextFrame();
    }
    // Each frame covers only a part of the remaining distance, so the exact alpha is set here. A
    // panel that fades out is switched off only after that.
    panelCG->alpha = alpha;
    if (alpha == 0) panel->SetActive(false);
}

Routine FeverRV::PrepareAd() {
    SetRvActive(false);
    while (!ADManager::IsAdReady()) co_await NextFrame();
    SetRvActive(true);
}

}  // namespace vantorq
