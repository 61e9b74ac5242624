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
    void StopTimer() { timerActive_ = false; }
    /// Back in its place, with a full bar.
    void ResetObj();

private:
    void Update() override;

    float counter_ = 0;
    float duration_ = 0;
    bool timerActive_ = false;
};

}  // namespace vantorq
