#pragma once

#include <string>

#include "engine/core/Color.h"

namespace vantorq::ValueText {

// The ways in which the developer tools write a value.

/// For what is missing or cannot be worked out.
inline constexpr const char* kNothing = "-";

/// As few digits as the value needs.
std::string Plain(double value);
std::string TwoDecimals(double value);
std::string AtMostOneDecimal(double value);
std::string InSeconds(double value);
std::string InPercent(double value);
/// 0.3 reads "30%".
std::string ShareInPercent(double value);
/// A level of 0 means never.
std::string NullifyZero(double value);

/// A value's text is white while it is as saved, and green once changed.
constexpr Color ChangeColor(bool changed) {
    return changed ? kGreen : kWhite;
}

/// Ties go to even.
float RoundToThousandths(float value);

}  // namespace vantorq::ValueText
