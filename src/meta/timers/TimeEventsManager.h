#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "meta/timers/TimeEvent.h"

namespace vantorq {

/// Checks the timed events once a second of game time, and restarts the recurring ones.
class TimeEventsManager : public Component {
public:
    static inline Ref<TimeEventsManager> instance;

    /// An event's position in this list is that of its start date in the save, so the order must never change.
    std::vector<TimeEvent> timeEvents;
    /// Seconds between checks.
    float timerCheckCooldown = 1;

    /// Takes the start dates from the save, and the periods from the tuning record.
    void LoadTimers();
    /// Restarts every event of that type from now.
    void ResetRecurring(TimeEventType type);

    /// Loads the timers after the pause that asking for leave to notify would take.
    Routine RequestAuthorization_Fake();
    /// Runs `action` at the end of the frame, when no check is walking the list.
    static Routine ModifyTimeEventsList(std::function<void()> action);

private:
    void Awake() override { instance = this; }
    void Start() override;
    void FixedUpdate() override;

    void Evaluate(TimeEvent& event);
    void CountPlaySecond(const TimeEvent& event);
    /// Counts the part buttons' video locks down.
    static void ModButtonsTimeController();
    static void SetUpNotifications(std::chrono::seconds delay);

    /// Seconds of play toward the next bonus part. They carry over from scene to scene.
    static inline int playSeconds_ = 0;

    double lastChecked_ = 0;
    bool isLoaded_ = false;
};

}  // namespace vantorq
