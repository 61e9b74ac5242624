/*
 * Runs a bubble's countdown: CallSetTimerOnRV arms the clock, Update advances it, and CountDown
 * redraws the bar until the time is up and the slot is cleared.
 */
#include "merge/board/LockModUI.h"

#include "engine/ui/Image.h"
#include "frame/ads/ADManager.h"
#include "merge/board/MergeBoardSlot.h"

namespace vantorq {
namespace {

constexpr Vec3 kPlaceInCell{0, 0.44f, -0.328f};

}  // namespace

void LockModUI::CallSetTimerOnRV() {
    duration_ = ADManager::instance->rvBubble_appearDuration;
    counter_ = 0;
    timerActive_ = true;
    ResetObj();
}

void LockModUI::ResetObj() {
    node().SetLocalPosition(kPlaceInCell);
    node().SetScale(1);
    bar->SetFill(1);
}

Routine LockModUI::SetTimerOnRV() {
    const float duration = ADManager::instance->rvBubble_appearDuration;
    for (float elapsed = 0; CountDown(elapsed, duration); elapsed += Time::Delta()) co_await NextFrame();
}

void LockModUI::Update() {
    // The delta is added after the check, so the first frame still shows a full bar.
    if (timerActive_ && CountDown(counter_, duration_)) counter_ += Time::Delta();
}

bool LockModUI::CountDown(float elapsed, float duration) {
    // Tested before the division, so a duration of 0 ends the bubble at once.
    if (elapsed >= duration) {
        timerActive_ = false;
        slot->ClearSlot();
        return false;
    }
    const float left = 1 - elapsed / duration;
    bar->color = gradient.Evaluate(left);
    bar->SetFill(left);
    return true;
}

}  // namespace vantorq
