#include "app/FrameClock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vantorq {

float FrameClock::Tick() {
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastTick_, now)).count();
}

// A late frame moves the schedule on, rather than making the next ones hurry.
void FrameClock::WaitForNextFrame(int framesPerSecond) {
    due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(due_);
}

}  // namespace vantorq
