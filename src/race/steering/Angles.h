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

// With `report`, a clamp shows what it was given and what it made of it on the developer's value overlay.

/// Limits the negative side to `from` and the positive side to `to`.
float ClampAngle(float angle, float from, float to, bool report = false);
/// Lets an angle lean from level toward the middle of the range, and no farther.
float HardClampAngle(float angle, ClampValues range, bool report = false);
/// Also for a range that lies wholly on one side.
float ClampRotation(float angle, float from, float to, bool report = false);

}  // namespace vantorq
