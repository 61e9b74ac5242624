#pragma once

#include <chrono>
#include <functional>

/// The date and time of day, as a calendar on the player's wall shows them.
namespace vantorq::WallClock {

using Moment = std::chrono::local_time<std::chrono::microseconds>;

Moment Now();
/// Replaces the system's clock, for replays and tests; an empty function brings it back.
void SetSource(std::function<Moment()> source);

}  // namespace vantorq::WallClock
