/*
 * Keeps a badge in step with ADManager::IsAdReady, asking every frame but repainting only on a
 * change.
 */
#include "frame/ads/AdStatus.h"

#include "engine/ui/Image.h"
#include "frame/ads/ADManager.h"

namespace vantorq {

void AdStatus::Start() {
    // Paints without comparing: isAvailable begins as false, so UpdateStatus would skip the first
    // painting when no video is ready.
    SetStatus(ADManager::IsAdReady());
}

void AdStatus::Update() {
    UpdateStatus(ADManager::IsAdReady());
}

void AdStatus::SetStatus(bool available) {
    isAvailable = available;
    icon->color = available ? color_active : color_inactive;
    if (loadingCircle) loadingCircle->SetActive(!available);
    if (highlightAnim) highlightAnim->SetActive(available);
}

void AdStatus::UpdateStatus(bool available) {
    if (available != isAvailable) SetStatus(available);
}

}  // namespace vantorq
