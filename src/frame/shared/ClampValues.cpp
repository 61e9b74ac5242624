/*
 * Widens a range, measures how far a value lies outside it, and prints it in whole numbers.
 */
#include "frame/shared/ClampValues.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace vantorq {

ClampValues ClampValues::Multiply(float value, bool report) const {
    // This adds the sizes of the bounds and is not the width: 2 to 4 gives 6. With a value of 0.5
    // the margin is then 1.5, and the result 0.5 to 5.5.
    const float range = std::abs(maxValue) + std::abs(minValue);
    const float halfRange = range * 0.5f;
    const float margin = halfRange * value;
    const ClampValues widened{minValue - margin, maxValue + margin};
    if (report) {
        Log::Info("multiply by {}, range : {}, halfRange : {}, mpHalfRange : {}", value, range, halfRange, margin);
        Log::Info("results : min={}, max={}", widened.minValue, widened.maxValue);
    }
    return widened;
}

float ClampValues::GetDistanceFromRange(float value) const {
    // Both bounds count as inside: for 2 to 5, a value of 1 gives 1, 5 gives 0 and 7 gives 2.
    if (value < minValue) return minValue - value;
    return value > maxValue ? value - maxValue : 0;
}

std::string ClampValues::ToString() const {
    return fmt::format("{}, {}", RoundToInt(minValue), RoundToInt(maxValue));
}

}  // namespace vantorq
