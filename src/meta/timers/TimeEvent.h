#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/WallClock.h"

namespace vantorq {

class Label;
class Node;

enum class TimeEventType { Supercars, DriftMode, FreeSpin, SpinChanceReset, ModReward, IntRV };

/// A countdown that unlocks something. All run on the wall clock but `ModReward`, which counts seconds of play.
struct TimeEvent {
    /// For a one-shot event, also the preference flag that it sets.
    std::string name;
    TimeEventType type = TimeEventType::Supercars;
    bool isRecurring = false;
    /// Seconds. The tuning record replaces it for most types.
    int timeToUnlock = 0;
    bool isTimerActive = true;
    /// Shown while the countdown runs.
    std::vector<Ref<Node>> eventObjs{};
    std::vector<Ref<Label>> timerTexts{};
    WallClock::Moment initDate{};

    /// Switches the countdown on or off, and its objects with it.
    void SetTimer(bool active);
    void SetEventObjActive(bool active) const;
    /// Shows the time left. True when there is none.
    bool UpdateTimer() const;
    /// Grants what the event waits for.
    void UnlockEvent() const;
};

/// "01:02:03", or "2 days" beyond 24 hours. Never less than "00:00:00".
std::string FormatTimeLeft(std::chrono::seconds left);

}  // namespace vantorq
