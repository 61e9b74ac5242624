#pragma once

#include <string>

namespace vantorq {

/// A range of floats.
struct ClampValues {
    float minValue = 0;
    float maxValue = 0;

    void SetValues(float newMin, float newMax) { *this = {newMin, newMax}; }
    float Average() const { return (minValue + maxValue) * 0.5f; }
    /// Widened on each side by `value` times the mean size of the two bounds. `report` logs the sum.
    ClampValues Multiply(float value, bool report = false) const;
    /// 0 inside the range.
    float GetDistanceFromRange(float value) const;
    std::string ToString() const;
    bool operator==(const ClampValues&) const = default;
};

}  // namespace vantorq
