/*
 * Advances the clocks by one frame, whose length is held to 0..kLongestFrame: 0.25 seconds count
 * as 0.1, NaN as 0.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"

namespace vantorq {

Time::State Time::state_;

void Time::BeginFrame(float seconds) {
    state_.unscaledDelta = Clamp(seconds, 0, kLongestFrame);
    state_.delta = state_.unscaledDelta * state_.scale;
    state_.unscaledNow += state_.unscaledDelta;
    state_.now += state_.delta;
    ++state_.frame;
}

}  // namespace vantorq
