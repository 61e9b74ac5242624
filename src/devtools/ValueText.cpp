/*
 * Number formatting built on Plain, which prints whole values without decimals and others to at
 * most seven significant digits; TwoDecimals alone keeps a fixed number of places.
 */
#include "devtools/ValueText.h"

#include <cmath>

#include <fmt/core.h>

namespace vantorq::ValueText {

std::string Plain(double value) {
    return value == std::floor(value) ? fmt::format("{:.0f}", value) : fmt::format("{:.7g}", value);
}

std::string TwoDecimals(double value) {
    return fmt::format("{:.2f}", value);
}

// 2.96 is rounded to 3 and so reads "3", not "3.0".
std::string AtMostOneDecimal(double value) {
    return Plain(std::round(value * 10) / 10);
}

std::string InSeconds(double value) {
    return Plain(value) + "s";
}

std::string InPercent(double value) {
    return Plain(value) + "%";
}

std::string ShareInPercent(double value) {
    return InPercent(std::nearbyint(value * 100));
}

std::string NullifyZero(double value) {
    return value > 0 ? Plain(value) : kNothing;
}

// 0.0625 becomes 62.5, then 62, and returns as 0.062.
float RoundToThousandths(float value) {
    return static_cast<float>(std::nearbyint(value * 1000.0) / 1000);
}

}  // namespace vantorq::ValueText
