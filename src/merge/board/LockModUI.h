#pragma once

#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Image;
class MergeBoardSlot;

/// The countdown bar on a bubble. When it runs out, the bubble is gone.
class LockModUI : public Component {
public:
    Ref<MergeBoardSlot> slot;
    Ref<Image> bar;
    /// By the share of the time that is left.
    Gradient gradient;

    void CallSetTimerOnRV();
    /// The same countdown as a routine, on a clock of its own.
    Routine SetTimerOnRV();
    void StopTimer() { timerActive_ = false; }
    /// Back in its place, with a full bar.
    void ResetObj();

private:
    void Update() override;
    /// Shows how much is left, or ends the bubble and answers false.
    bool CountDown(float elapsed, float duration);

    float counter_ = 0;
    float duration_ = 0;
    bool timerActive_ = false;
};

}  // namespace vantorq
