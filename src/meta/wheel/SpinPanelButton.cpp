/*
 * Swaps the button between its free and video faces by the state pushed in through UpdateState;
 * while the video face shows, each frame checks whether an ad is ready and logs only the changes.
 */
#include "meta/wheel/SpinPanelButton.h"

#include "engine/core/Log.h"
#include "frame/ads/ADManager.h"

namespace vantorq {

void SpinPanelButton::Update() {
    if (!IsFree()) SetLoadingState(!ADManager::IsAdReady());
}

void SpinPanelButton::UpdateState(PurchaseState state) {
    buttonState_ = state;
    parent_free->SetActive(IsFree());
    parent_ad->SetActive(!IsFree());
}

void SpinPanelButton::SetLoadingState(bool isLoading) {
    if (std::exchange(isAdLoading_, isLoading) != isLoading) Log::Info("setting loading to {}", isLoading);
}

}  // namespace vantorq
