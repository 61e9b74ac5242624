#pragma once

#include "engine/spline/SplineUser.h"

namespace vantorq {

class RigidBody;

/// Carries its node along a spline. A node with a rigid body is carried by its velocity in the physics steps, so it
/// strikes what it meets and rolls on when it is let go; any other node is moved once a frame.
class SplineFollower : public SplineUser {
public:
    /// Units a second.
    float speed = 0;
    /// To the right of the spline, and above it.
    Vec2 offset{0};
    bool follow = true;
    /// Starts over at the end of the spline, in place of stopping there.
    bool loops = false;

    /// Jumps there.
    void SetPercent(double percent);
    double Percent() const { return percent_; }

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnSplineChanged() override { Place(); }

    void Advance();
    void Place();

    Ref<RigidBody> body_;
    double percent_ = 0;
};

}  // namespace vantorq
