/*
 * Fades the booster panel in and out; closing it also ends the free offer.
 */
#include "screens/start/HeadStartPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "frame/store/PreferenceManager.h"
#include "screens/start/Booster.h"
#include "screens/start/StartFade.h"

namespace vantorq {

void HeadStartPanel::Awake() {
    if (!instance) instance = this;
}

void HeadStartPanel::SetActive(bool active) {
    // A fade-out left running would switch the node off at its end, even if the panel had been
    // shown again.
    fade_.Stop();
    if (active) {
        fade_ = UiTween::Fade(*group, 1, StartFade::kIn);
        return;
    }
    // The check keeps the flag from being saved before the first lost race, which would use up the
    // offer unseen.
    if (Booster::AreFree()) PreferenceManager::SetBoostersTutorialPlayed();
    fade_ = UiTween::Fade(*group, 0, StartFade::kOut).OnComplete([this] { node().SetActive(false); });
}

void HeadStartPanel::AllButtonsDeActive() {
    for (Button* button : node().GetAllInChildren<Button>()) button->interactable = false;
}

}  // namespace vantorq
