#pragma once

#include <optional>

#include "engine/physics/detail/Shape.h"

// Exact tests against one shape.
namespace vantorq::physics {

struct Impact {
    /// The share of the motion that was free, 0..1.
    float fraction = 0;
    Vec3 point;
    /// Of the surface that was hit.
    Vec3 normal;
};

/// A convex volume at a pose.
struct Probe {
    const btConvexShape& shape;
    btTransform pose;

    btDbvtVolume Bounds() const;
};

/// The bounds of all that `bounds` passes through.
btDbvtVolume Swept(btDbvtVolume bounds, Vec3 motion);

/// Nothing when the ray starts inside.
std::optional<Impact> CastRay(Vec3 origin, Vec3 motion, const Shape& target);
/// A fraction of 0 when the two overlap from the start.
std::optional<Impact> Sweep(const Probe& probe, Vec3 motion, const Shape& target);
/// How far `mover`, which has just come `motion` closer, went on after it met `target`; 0 if they touched before.
float Overshoot(const Shape& mover, Vec3 motion, const Shape& target);

}  // namespace vantorq::physics
