#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is x right, y up, z forward. Angles are degrees unless a name says radians.
namespace vantorq {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::cross;
using glm::dot;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike std::clamp this accepts crossed bounds, and turns NaN into `low`.
constexpr float Clamp(float value, float low, float high) {
    return !(value >= low) ? low : std::min(value, high);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// The quotient, or 0 for a zero divisor.
constexpr float Ratio(float dividend, float divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two ends, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return Clamp01(Ratio(value - from, to - from));
}

/// Wraps `t` into 0..length.
float Repeat(float t, float length);
/// Runs from 0 to `length` and back as `t` grows.
float PingPong(float t, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Truncates toward zero, saturates at the ends of int and turns NaN into 0.
int ToInt(double value);
/// Rounds half to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
bool IsFinite(Vec3 v);
/// The unsigned angle between two directions, 0..180.
float Angle(Vec3 a, Vec3 b);

/// Applies roll (z), then pitch (x, positive is nose down), then yaw (y, positive turns right).
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float pitch, float yaw, float roll) {
    return FromEuler({pitch, yaw, roll});
}
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward` with +y as near `up` as can be. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace vantorq
