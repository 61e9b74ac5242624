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

void LockModUI::Update() {
    if (!timerActive_) return;
    if (counter_ >= duration_) {
        timerActive_ = false;
        slot->ClearSlot();
        return;
    }
    const float left = 1 - counter_ / duration_;
    bar->color = gradient.Evaluate(left);
    bar->SetFill(left);
    counter_ += Time::Delta();
}

}  // namespace vantorq
