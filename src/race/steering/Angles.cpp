/*
 * Limits steering angles that may arrive as 0..360 or as negatives.
 */
#include "race/steering/Angles.h"

#include <fmt/core.h>

#include "devtools/overlays/DebugUIManager.h"

namespace vantorq {
namespace {

void Report(const char* name, float angle, float from, float to, float result) {
    DebugUIManager::Debug(name, fmt::format("{:.1f} in {:.1f}..{:.1f} = {:.1f}", angle, from, to, result));
}

}  // namespace

float ClampAngle(float angle, float from, float to, bool report) {
    // In -20..20, an angle of -30 becomes 330 and is raised to 340, which is -20; 50 is cut to 20.
    const float turned = angle < 0 ? angle + 360 : angle;
    const float result = turned > 180 ? std::max(turned, from + 360) : std::min(turned, to);
    if (report) Report("Clamp Result - Angle", angle, from, to, result);
    return result;
}

float HardClampAngle(float angle, ClampValues range, bool report) {
    return ClampAngle(angle, range.Average(), range.Average(), report);
}

float ClampRotation(float angle, float from, float to, bool report) {
    // ClampAngle does not lift a small angle to a positive lower limit: 5 in 10..40 would stay 5.
    // The straight clamp gives 10.
    if ((from < 0) != (to < 0)) return ClampAngle(angle, from, to, report);
    const float result = Clamp(ConvertToNegative(angle), from, to);
    if (report) Report("Clamp Result - Straight", angle, from, to, result);
    return result;
}

}  // namespace vantorq
