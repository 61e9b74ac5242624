/*
 * Builds the timed events as one fixed list and finds single events in it, by place for the
 * supercars and by type for the free spin.
 */
#include "content/templates/meta/TimedEvents.h"

namespace vantorq {

// With supercarsOnly the recurring events keep their places in the list and merely have their
// timers off, so the saved order holds in both cases.
Node& MakeTimedEvents(bool supercarsOnly) {
    Node& root = Node::Create("Timed Events");
    const auto recurring = [&](std::string name, TimeEventType type) {
        return TimeEvent{.name = std::move(name), .type = type, .isRecurring = true, .isTimerActive = !supercarsOnly};
    };
    // The save holds the start dates in this order: add new events at the end only.
    root.Add<TimeEventsManager>().timeEvents = {
        {.name = "event-supercars-rare", .type = TimeEventType::Supercars},
        {.name = "event-supercars-epic", .type = TimeEventType::Supercars},
        {.name = "event-supercars-legendary", .type = TimeEventType::Supercars},
        recurring("event-free-spin", TimeEventType::FreeSpin),
        recurring("event-spin-refill", TimeEventType::SpinChanceReset),
        recurring("event-bonus-part", TimeEventType::ModReward),
    };
    return root;
}

// Rare gives index 0, so the supercars must stay first and in the tiers' order.
TimeEvent& SupercarEvent(TimeEventsManager& manager, Tier tier) {
    return manager.timeEvents.at(static_cast<int>(tier) - static_cast<int>(Tier::Rare));
}

TimeEvent& FreeSpinEvent(TimeEventsManager& manager) {
    return *std::ranges::find(manager.timeEvents, TimeEventType::FreeSpin, &TimeEvent::type);
}

}  // namespace vantorq
