#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/WallClock.h"

/// Dates and durations as stored text, alike in every locale.
namespace vantorq::DateText {

/// "2026-03-14 09:26:53", with seven fraction digits where the fraction is not zero.
std::string Format(WallClock::Moment moment);
std::optional<WallClock::Moment> ParseMoment(std::string_view text);

/// "2.03:00:15.5000000"; the days and the fraction only where they are not zero.
std::string Format(std::chrono::microseconds duration);
std::optional<std::chrono::microseconds> ParseDuration(std::string_view text);

}  // namespace vantorq::DateText
