#pragma once

#include "frame/shared/Tier.h"
#include "meta/timers/TimeEventsManager.h"

namespace vantorq {

/// The six timed events, with a TimeEventsManager on the root. The car shop runs only the supercars' timers.
Node& MakeTimedEvents(bool supercarsOnly);

/// For handing an event its labels. Common cars have no event.
TimeEvent& SupercarEvent(TimeEventsManager& manager, Tier tier);
TimeEvent& FreeSpinEvent(TimeEventsManager& manager);

}  // namespace vantorq
