/*
 * Measures, shows and settles a single countdown. UpdateTimer only reports that the time is up;
 * switching the event off, granting it and restarting it are separate steps for the caller.
 */
#include "meta/timers/TimeEvent.h"

#include "engine/ui/Label.h"
#include "frame/store/PreferenceManager.h"
#include "merge/hud/ModButtonsManager.h"
#include "meta/wheel/SpinManager.h"
#include "meta/wheel/SpinPanelButton.h"

namespace vantorq {

using namespace std::chrono_literals;

std::string FormatTimeLeft(std::chrono::seconds left) {
    // 25 hours give "2 days", while exactly 24 hours still read "24:00:00".
    if (left > 24h) return fmt::format("{} days", left / 24h + 1);
    left = std::max(left, 0s);
    return fmt::format("{:02}:{:02}:{:02}", left / 1h, left % 1h / 1min, left % 1min / 1s);
}

void TimeEvent::SetTimer(bool active) {
    isTimerActive = active;
    SetEventObjActive(active);
}

void TimeEvent::SetEventObjActive(bool active) const {
    for (Node* object : eventObjs) {
        if (object) object->SetActive(active);
    }
}

bool TimeEvent::UpdateTimer() const {
    // A clock that was turned back counts as time passed, too.
    const auto left = std::chrono::seconds(timeToUnlock) - std::chrono::abs(WallClock::Now() - initDate);
    for (Label* label : timerTexts) {
        // Rounding down means that 0.4 seconds left already read "00:00:00", though the event
        // isn't due yet.
        if (label) label->SetText(FormatTimeLeft(std::chrono::floor<std::chrono::seconds>(left)));
    }
    return left <= 0s;
}

void TimeEvent::UnlockEvent() const {
    if (!isRecurring) {
        // LoadTimers doesn't restore `isTimerActive`, so a finished event can come up again; its
        // flag is then left alone.
        if (!PreferenceManager::IsUnlocked(name)) PreferenceManager::SetUnlocked(name);
    } else if (type == TimeEventType::FreeSpin && SpinManager::instance) {
        PreferenceManager::SetFreeSpinActive(true);
        SpinManager::instance->panelButton->UpdateState(PurchaseState::Owned);
    } else if (type == TimeEventType::SpinChanceReset) {
        SpinManager::ResetAvailableSlotIndex(true);
    } else if (type == TimeEventType::ModReward) {
        ModButtonsManager::instance->ADTrigger();
    }
}

}  // namespace vantorq
