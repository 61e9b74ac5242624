#pragma once

#include <chrono>

namespace vantorq {

/// Measures real frames, and holds them to a rate when the display does not.
class FrameClock {
public:
    /// Seconds since the last call.
    float Tick();
    /// Sleeps until the next frame of that rate is due.
    void WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastTick_ = Clock::now();
    Clock::time_point due_ = lastTick_;
};

}  // namespace vantorq
