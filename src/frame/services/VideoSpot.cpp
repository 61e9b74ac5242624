/*
 * Shows one spot at a time over a stopped game. Show stores the callback and freezes the clock,
 * Play counts down, and End restores the clock and reports. A stored callback marks a spot as in
 * progress.
 */
#include "frame/services/VideoSpot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/shared/TimeManager.h"

namespace vantorq {

void VideoSpot::Awake() {
    if (instance) return;
    instance = this;
    node().MakePersistent();
}

void VideoSpot::Show(std::function<void(bool)> onResult) {
    if (onResult_) return onResult(false);
    onResult_ = std::move(onResult);
    scaleBefore_ = TimeManager::CurrentScale();
    TimeManager::SetScale(0);
    screen->SetActive(true);
    playing_ = StartRoutine(Play());
}

Routine VideoSpot::Play() {
    // Scaled time stands still at a scale of 0, so the countdown needs the unscaled one.
    for (float left = kLength; left > 0; left -= Time::UnscaledDelta()) {
        // Rounded up, so 4.2 seconds left reads 5 and 0 is not shown.
        countdown->SetText(std::to_string(CeilToInt(left)));
        countdownRing->SetFill(left / kLength);
        co_await NextFrame();
    }
    End(true);
}

void VideoSpot::End(bool watched) {
    if (!onResult_) return;
    playing_.Stop();
    screen->SetActive(false);
    TimeManager::SetScale(scaleBefore_);
    // Emptied before the call, so the callback may itself start another spot.
    std::exchange(onResult_, nullptr)(watched);
}

}  // namespace vantorq
