/*
 * Lets the developer pick hours and minutes, then makes the timed events behave as if that time
 * had passed by moving their stored start dates back. Init clears the choice, and the step methods
 * change it and refresh the labels. Apply shifts and saves the dates, reloads the timers, and
 * clears the choice.
 */
#include "devtools/menu/DebugTimerSkip.h"

#include "devtools/ValueText.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "frame/data/Data.h"
#include "frame/economy/MoneyManager.h"
#include "meta/timers/TimeEventsManager.h"

namespace vantorq {

namespace {

constexpr int kMostHours = 99;
constexpr int kMostMinutes = 59;

// A value past one end lands on the other end, however far it overshot: with a most of 59, 55 + 10
// gives 0, not 5, and 0 - 10 gives 59.
int Wrapped(int value, int most) {
    return value < 0 ? most : value > most ? 0 : value;
}

void Show(Label& label, int value) {
    label.SetText(fmt::format("{:02}", value));
    label.color = ValueText::ChangeColor(value > 0);
}

}  // namespace

void DebugTimerSkip::Init() {
    currentHours_ = currentMins_ = 0;
    UpdateTimer();
}

void DebugTimerSkip::ModifyHours(int step) {
    currentHours_ = Wrapped(currentHours_ + step, kMostHours);
    UpdateTimer();
}

void DebugTimerSkip::ModifyMinutes(int step) {
    currentMins_ = Wrapped(currentMins_ + step, kMostMinutes);
    UpdateTimer();
}

void DebugTimerSkip::UpdateTimer() {
    Show(*text_currentHours, currentHours_);
    Show(*text_currentMins, currentMins_);
}

void DebugTimerSkip::Apply(bool earnWhileSkipping) {
    if (!HasChanged()) return;
    const std::chrono::seconds skipped = std::chrono::hours(currentHours_) + std::chrono::minutes(currentMins_);
    auto& dates = Data::playerData.timerInitDates;
    Log::Info("skipping timer count : {}", dates ? dates->size() : 0);
    if (dates) {
        // An earlier start means more time elapsed: with 1 h 30 min skipped, a timer begun at
        // 12:00 counts as begun at 10:30.
        for (WallClock::Moment& date : *dates) date -= skipped;
    }
    Data::SavePlayerData();
    TimeEventsManager::instance->LoadTimers();
    if (earnWhileSkipping) MoneyManager::instance->EarnMoneyForTime(static_cast<float>(skipped.count()));
    // Cleared so that a second Apply without a new choice does not skip the same time again.
    Init();
}

}  // namespace vantorq
