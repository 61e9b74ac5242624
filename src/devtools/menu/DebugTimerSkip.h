#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Label;

/// Chooses how far the timed events are moved on when the developer menu closes.
class DebugTimerSkip : public Component {
public:
    Ref<Label> text_currentHours, text_currentMins;

    void Init();
    // Each wraps round by itself, without a carry.
    void ModifyHours(int step);
    void ModifyMinutes(int step);
    bool HasChanged() const { return currentHours_ > 0 || currentMins_ > 0; }
    void Apply(bool earnWhileSkipping);

private:
    void UpdateTimer();

    int currentHours_ = 0;
    int currentMins_ = 0;
};

}  // namespace vantorq
