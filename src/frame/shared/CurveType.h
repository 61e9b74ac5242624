#pragma once

namespace vantorq {

/// The shared shaping curves. The tuning file holds the members' values.
enum class CurveType {
    Exponential,
    Bell,
    Logarithmic,
    SmoothExponential,
    ReverseBell,
    HardBell,
    PopUp,
    Linear,
    EaseInOut
};

}  // namespace vantorq
