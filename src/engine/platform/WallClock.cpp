/*
 * Tells local time from the system's clock, or from a replacement while one is set.
 */
#include "engine/platform/WallClock.h"

#include <ctime>

namespace vantorq::WallClock {
namespace {

std::function<Moment()> replacement;

Moment SystemNow() {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    // Shifts UTC by the zone's current offset, daylight saving included: at two hours ahead, 7200
    // seconds turn 10:00 into 12:00.
    return Moment(duration_cast<microseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

}  // namespace

Moment Now() {
    return replacement ? replacement() : SystemNow();
}

void SetSource(std::function<Moment()> source) {
    replacement = std::move(source);
}

}  // namespace vantorq::WallClock
