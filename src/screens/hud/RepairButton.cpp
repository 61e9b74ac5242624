/*
 * Passes clicks on to the ad manager, and keeps the button clickable only while an ad is ready.
 */
#include "screens/hud/RepairButton.h"

#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"

namespace vantorq {

void RepairButton::Awake() {
    if (!instance) instance = this;
    button_ = node().GetInChildren<Button>();
}

void RepairButton::FixedUpdate() {
    button_->interactable = ADManager::IsAdReady();
}

void RepairButton::Click() {
    ADManager::instance->OnRepairCarButtonClicked();
}

}  // namespace vantorq
