/*
 * Keeps a video button's alpha, its response to presses and its badge in step with one flag,
 * isAvailable, which SetStatus sets and UpdateStatus compares with ADManager.
 */
#include "merge/hud/AdButton.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/ads/AdStatus.h"

namespace vantorq {

void AdButton::Init() {
    SetActive(true);
    SetStatus(false);
}

void AdButton::SetActive(bool active) {
    obj->SetActive(active);
}

void AdButton::SetStatus(bool active) {
    group->alpha = active ? 1 : 0.5f;
    button->interactable = active;
    status->UpdateStatus(active);
    isAvailable = active;
}

void AdButton::UpdateStatus() {
    // Acts only when readiness has changed, so repeated calls do not set the widgets again.
    if (ADManager::IsAdReady() != isAvailable) SetStatus(!isAvailable);
}

}  // namespace vantorq
