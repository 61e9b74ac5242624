#pragma once

#include "engine/core/Math.h"
#include "frame/shared/ClampValues.h"

namespace vantorq {

// Degrees, as Euler angles are read back: 0..360, where those above 180 lie on the negative side.

/// Into -180..180.
constexpr float ConvertToNegative(float angle) {
    return angle > 180 ? angle - 360 : angle;
}
inline Vec3 ConvertToNegative(Vec3 angles) {
    return {ConvertToNegative(angles.x), ConvertToNegative(angles.y), ConvertToNegative(angles.z)};
}
inline float WrapAngle(float angle) {
    return Repeat(angle, 360);
}
/// The compass heading of a direction, -180..180.
inline float YawOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

/// Limits the negative side to `from` and the positive side to `to`.
constexpr float ClampAngle(float angle, float from, float to) {
    if (angle < 0) angle += 360;
    return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}
/// Lets an angle lean from level toward the middle of the range, and no farther.
inline float HardClampAngle(float angle, ClampValues range) {
    return ClampAngle(angle, range.Average(), range.Average());
}
/// Also for a range that lies wholly on one side.
constexpr float ClampRotation(float angle, float from, float to) {
    return (from < 0) != (to < 0) ? ClampAngle(angle, from, to) : Clamp(ConvertToNegative(angle), from, to);
}

}  // namespace vantorq
