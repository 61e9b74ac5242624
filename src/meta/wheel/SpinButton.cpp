/*
 * Keeps the wheel's button in step with the free-spin flag and the ad status, both of which can
 * change while it shows, by running the same refresh on enable and on every frame. A click turns
 * the wheel directly when a free spin waits, and otherwise goes to the ad manager if an ad is
 * available.
 */
#include "meta/wheel/SpinButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/ads/AdStatus.h"
#include "frame/store/PreferenceManager.h"
#include "meta/wheel/SpinManager.h"

namespace vantorq {
namespace {

/// How far the caption moves left to make room for the video icon.
constexpr float kCaptionShift = 60;

}  // namespace

void SpinButton::SpinButtonClicked() {
    if (PreferenceManager::GetFreeSpinActive()) {
        SpinManager::instance->Spin();
    } else if (adStatus->isAvailable) {
        ADManager::instance->SpinButtonClicked();
    }
}

void SpinButton::Refresh() {
    const bool isFree = PreferenceManager::GetFreeSpinActive();
    adStatus->node().SetActive(!isFree);
    if (!isFree) adStatus->UpdateStatus(ADManager::IsAdReady());
    // Comes after the status update, as it reads isAvailable.
    spinButton->interactable = isFree || adStatus->isAvailable;
    outlineEffect->SetActive(spinButton->interactable);
    face->color = isFree ? freeColor : videoColor;
    countdown->SetActive(!isFree);

    UiRect& caption = spinText->rect();
    caption.SetAnchoredPosition({isFree ? 0 : -kCaptionShift, caption.AnchoredPosition().y});
}

}  // namespace vantorq
