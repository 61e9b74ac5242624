/*
 * Implements the wrapping, stepping, rounding and rotation helpers on top of glm. Angle steps rest
 * on Repeat, which folds a difference into one turn. Normalized answers a vector too short to have
 * a direction with zero, and AngleAxis and LookRotation test for that zero to choose their
 * fallbacks.
 */
#include "engine/core/Math.h"

#include <limits>

namespace vantorq {
namespace {

constexpr float kShortestDirection = 1e-5f;
/// Beyond this sine of the pitch, yaw and roll turn about the same axis.
constexpr float kGimbalLock = 0.999999f;
/// Rounding noise below zero reads back as 0 rather than as 359.9999.
constexpr float kAngleNoise = 1e-3f;

float PositiveDegrees(float radians) {
    const float degrees = Degrees(radians);
    return degrees < -kAngleNoise ? degrees + 360 : std::max(0.f, degrees);
}

}  // namespace

float Repeat(float t, float length) {
    // Floor makes negatives wrap upwards: -30 in 360 gives -30 + 360 = 330. The clamp catches
    // rounding past either end, and a zero length gives 0.
    return Clamp(t - std::floor(Ratio(t, length)) * length, 0, length);
}

float PingPong(float t, float length) {
    // For length 3, 4 gives 3 - |4 - 3| = 2, on the way back.
    return length - std::abs(Repeat(t, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, hence -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vec3{};
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Angle(Vec3 a, Vec3 b) {
    // Both arguments scale with the two lengths, so the inputs need not be unit vectors.
    return Degrees(std::atan2(Length(cross(a, b)), dot(a, b)));
}

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float sinPitch = -axes[2].y;
    // Yaw and roll cannot be told apart here, so yaw takes the whole turn and roll reads 0.
    if (std::abs(sinPitch) > kGimbalLock) {
        return {sinPitch > 0 ? 90 : 270, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {PositiveDegrees(std::asin(sinPitch)), PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return kNoRotation;
    // Looking along `up` leaves no sideways axis, so world up is tried next, then world right.
    Vec3 x = Normalized(cross(up, z));
    if (x == Vec3{}) x = Normalized(cross(kUp, z));
    if (x == Vec3{}) x = kRight;
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace vantorq
