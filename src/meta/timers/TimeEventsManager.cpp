/*
 * Drives the list of countdowns: LoadTimers joins each event to its saved start date by index, and
 * FixedUpdate passes the events to Evaluate at every check. An event that is due is switched off
 * and granted, and a recurring one is then restarted with a new date in the save. ModReward takes
 * another path, counting checks instead of comparing dates. The video locks of the part buttons
 * run down on each fixed step, outside the check interval.
 */
#include "meta/timers/TimeEventsManager.h"

#include "frame/ads/ADManager.h"
#include "frame/data/Data.h"
#include "frame/data/PlayerData.h"
#include "frame/services/PublisherServices.h"
#include "frame/store/PreferenceManager.h"
#include "frame/tuning/DebugParameters.h"
#include "merge/hud/ModButtonsManager.h"
#include "merge/hud/ModPurchaseButton.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::hours kReminderDelay{24};
constexpr float kAuthorizationSeconds = 2;

int HoursToSeconds(int hours) {
    return ToInt(hours * 3600.0);
}

// Types without a tuned value, and Supercars events with a name not listed here, keep the period
// they were set up with. For ModReward the record holds minutes, so 3 becomes 180 seconds.
int TunedPeriod(const TimeEvent& event) {
    const auto& game = Data::mainParameters.gameParameters;
    const auto& videos = Data::mainParameters.rvParameters;
    switch (event.type) {
        case TimeEventType::Supercars:
            if (event.name == "event-supercars-rare") return HoursToSeconds(game.tier2_hours);
            if (event.name == "event-supercars-epic") return HoursToSeconds(game.tier3_hours);
            if (event.name == "event-supercars-legendary") return HoursToSeconds(game.tier4_hours);
            return event.timeToUnlock;
        case TimeEventType::FreeSpin: return HoursToSeconds(videos.rvSpin_freeEveryHours);
        case TimeEventType::SpinChanceReset: return HoursToSeconds(videos.rvSpin_chanceResetEveryHours);
        case TimeEventType::ModReward: return RoundToInt(videos.rvBonusMod_appearEveryMinutes * 60);
        default: return event.timeToUnlock;
    }
}

bool IsBuyBarShown() {
    return ModButtonsManager::instance && ModButtonsManager::instance->node().IsActiveInHierarchy();
}

}  // namespace

void TimeEventsManager::Start() {
    LoadTimers();
}

void TimeEventsManager::FixedUpdate() {
    if (Time::Now() > lastChecked_ + timerCheckCooldown) {
        // Taking the current time, rather than adding the cooldown, means that a long stall leads
        // to one check and not to a burst of them.
        lastChecked_ = Time::Now();
        for (TimeEvent& event : timeEvents) Evaluate(event);
    }
    ModButtonsTimeController();
}

void TimeEventsManager::LoadTimers() {
    auto& dates = Data::playerData.timerInitDates;
    // No dates at all means that the timers have never been loaded for this save, so the reminder
    // is scheduled just once.
    if (!dates) {
        dates.emplace();
        SetUpNotifications(kReminderDelay);
    }
    // With 4 saved dates and 6 events, the first 4 keep their dates and the last two start now.
    // New events therefore belong at the end of the list.
    if (dates->size() < timeEvents.size()) {
        dates->resize(timeEvents.size(), WallClock::Now());
        Data::SavePlayerData();
    }
    for (size_t i = 0; i < timeEvents.size(); ++i) {
        timeEvents[i].timeToUnlock = TunedPeriod(timeEvents[i]);
        timeEvents[i].initDate = (*dates)[i];
    }
    // The scene's first load leaves the events to the first check, when everything that they touch has started.
    if (!std::exchange(isLoaded_, true)) return;
    for (TimeEvent& event : timeEvents) Evaluate(event);
}

Routine TimeEventsManager::RequestAuthorization_Fake() {
    co_await Seconds(kAuthorizationSeconds);
    LoadTimers();
}

// `action` is taken by value so that the coroutine still owns it after the wait.
Routine TimeEventsManager::ModifyTimeEventsList(std::function<void()> action) {
    co_await EndOfFrame();
    action();
}

void TimeEventsManager::Evaluate(TimeEvent& event) {
    if (!event.isTimerActive) return;
    if (event.type == TimeEventType::ModReward) {
        CountPlaySecond(event);
        return;
    }
    if (event.UpdateTimer()) {
        // The order matters: ResetRecurring switches the timer on again, so switching it off must
        // come first. A one-shot event stays off and is skipped by later checks.
        event.SetTimer(false);
        event.UnlockEvent();
        if (event.isRecurring) ResetRecurring(event.type);
    }
    // A free spin that is still waiting keeps the wheel's button saying so.
    if (event.type == TimeEventType::FreeSpin && PreferenceManager::GetFreeSpinActive()) event.UnlockEvent();
}

void TimeEventsManager::CountPlaySecond(const TimeEvent& event) {
    if (!IsBuyBarShown() || LevelManager::instance->currentLevel < ADManager::instance->rv_bonusMod_min_lvl) return;
    // Adds one per check, so this equals seconds only while `timerCheckCooldown` is 1. With a
    // period of 180 the 180th counted check grants the part. While the bar is hidden the count is
    // held, not lost.
    if (++playSeconds_ < event.timeToUnlock) return;
    playSeconds_ = 0;
    event.UnlockEvent();
}

void TimeEventsManager::ResetRecurring(TimeEventType type) {
    if (type == TimeEventType::ModReward) playSeconds_ = 0;
    auto& dates = Data::playerData.timerInitDates;
    for (size_t i = 0; i < timeEvents.size(); ++i) {
        TimeEvent& event = timeEvents[i];
        if (event.type != type) continue;
        event.SetTimer(true);
        // Counting from now, not from the missed deadline, grants one reward per absence: with a
        // period of 4 hours, 10 hours away pay once.
        event.initDate = WallClock::Now();
        // Called for the labels, which would otherwise show the old time until the next check.
        event.UpdateTimer();
        if (!dates || i >= dates->size()) continue;
        (*dates)[i] = event.initDate;
        Data::SavePlayerData();
    }
}

void TimeEventsManager::ModButtonsTimeController() {
    if (!IsBuyBarShown()) return;
    for (const ModPurchaseButton* button : ModButtonsManager::instance->modButtons) {
        if (!PreferenceManager::GetModAdLocked(button->type)) continue;
        const float left = PreferenceManager::GetModAdTime(button->type);
        // MoveTowards stops at 0, so 0.01 left and a step of 0.02 give 0 and not a negative time.
        if (left > 0) PreferenceManager::SetModAdTime(button->type, MoveTowards(left, 0, Time::Delta()));
    }
}

void TimeEventsManager::SetUpNotifications(std::chrono::seconds delay) {
    PublisherServices::Current().ScheduleNotification("Vantorq", "Come and collect your free spin!🚨",
                                                      static_cast<int>(delay.count()), "large");
}

}  // namespace vantorq
