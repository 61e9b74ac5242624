/*
 * Writes moments and durations as text of a fixed layout and reads them back. Both formatters
 * share FormatTimeOfDay. Both parsers take the text apart from front to back with a Scanner, which
 * remembers a failure, so they check for one just once at the end. They give no value unless the
 * whole text was used up.
 */
#include "frame/store/DateText.h"

#include <charconv>

#include <fmt/core.h>

namespace vantorq::DateText {
namespace {

using namespace std::chrono;

constexpr int kFractionDigits = 7;
constexpr int kTicksPerMicrosecond = 10;
// Ten million days are 8.64e17 microseconds, which a 64-bit count holds with room to spare.
constexpr int kLongestDays = 10'000'000;

/// Takes pieces off the front of a text. One that is not there spoils the whole reading.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool Skip(char mark) {
        if (!rest_.starts_with(mark)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Reads an unsigned number from 0 to `limit`, then the closing mark if one is given. After a
    // failure it gives 0, so callers can go on building values and ask IsWhollyRead last.
    int Number(int limit, char closingMark = 0) {
        unsigned number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        rest_.remove_prefix(end - rest_.data());
        good_ &= error == std::errc{} && number <= static_cast<unsigned>(limit) && (!closingMark || Skip(closingMark));
        return good_ ? static_cast<int>(number) : 0;
    }

    microseconds TimeOfDay() {
        microseconds time = hours(Number(23, ':'));
        time += minutes(Number(59, ':'));
        time += seconds(Number(59));
        if (Skip('.')) {
            // The fraction must fill the rest of the text with exactly seven characters. "5000000"
            // becomes 5000000 / 10 = 500000 microseconds; the seventh digit is finer than a
            // microsecond and is dropped.
            good_ &= rest_.size() == kFractionDigits;
            time += microseconds(Number(9'999'999) / kTicksPerMicrosecond);
        }
        return time;
    }

    bool IsWhollyRead() const { return good_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool good_ = true;
};

std::string FormatTimeOfDay(microseconds time) {
    const hh_mm_ss clock(time);
    const auto ticks = clock.subseconds().count() * kTicksPerMicrosecond;
    return fmt::format("{:02}:{:02}:{:02}{}", clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       ticks ? fmt::format(".{:0{}}", ticks, kFractionDigits) : "");
}

}  // namespace

std::string Format(WallClock::Moment moment) {
    // floor goes to the earlier midnight even before 1970, so the time of day is never negative.
    const local_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    return fmt::format("{:04}-{:02}-{:02} {}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                       FormatTimeOfDay(moment - midnight));
}

std::optional<WallClock::Moment> ParseMoment(std::string_view text) {
    Scanner scanner(text);
    // Braces fix the order of the three reads from left to right; parentheses would not.
    const year_month_day date{year(scanner.Number(9999, '-')), month(scanner.Number(12, '-')),
                              day(scanner.Number(31, ' '))};
    const microseconds time = scanner.TimeOfDay();
    // The limits alone would let 30 February through; date.ok() rejects it.
    if (!scanner.IsWhollyRead() || !date.ok()) return std::nullopt;
    return local_days(date) + time;
}

std::string Format(microseconds duration) {
    const days wholeDays = floor<days>(abs(duration));
    return fmt::format("{}{}{}", duration.count() < 0 ? "-" : "",
                       wholeDays.count() ? fmt::format("{}.", wholeDays.count()) : "",
                       FormatTimeOfDay(abs(duration) - wholeDays));
}

std::optional<microseconds> ParseDuration(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Skip('-');
    // A point ahead of the first colon ends the days, as in "2.03:00:15"; in "03:00:15.5000000" it
    // starts the fraction. With no point, find gives npos, which is less than nothing.
    const bool hasDays = text.find('.') < text.find(':');
    microseconds duration = days(hasDays ? scanner.Number(kLongestDays, '.') : 0);
    duration += scanner.TimeOfDay();
    if (!scanner.IsWhollyRead()) return std::nullopt;
    return negative ? -duration : duration;
}

}  // namespace vantorq::DateText
