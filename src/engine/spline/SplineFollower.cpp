/*
 * Moves a node along its spline by a percent that Advance raises by speed over length. FixedUpdate
 * steers a rigid body and Update sets the pose of any other node; they test body_ in opposite
 * ways, so only one acts.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/physics/RigidBody.h"

namespace vantorq {

void SplineFollower::SetPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 1.0);
    Place();
}

void SplineFollower::Awake() {
    body_ = node().Get<RigidBody>();
}

void SplineFollower::FixedUpdate() {
    if (!body_ || !follow || !GetSpline()) return;
    // Starting from the exact place keeps drift from adding up; the velocity then covers the way
    // to the next place in one step.
    Place();
    Advance();
    const SplineSample goal = GetSpline()->Evaluate(percent_);
    body_->SetVelocity((goal.Beside(offset) - node().Position()) / Time::Delta());
    body_->SetAngularVelocity(Vec3(0));
}

void SplineFollower::Update() {
    if (body_ || !follow || !GetSpline()) return;
    Advance();
    Place();
}

void SplineFollower::Advance() {
    percent_ += Ratio(speed * Time::Delta(), GetSpline()->Length());
    // Looping takes 1.25 to 0.25, and -0.25 to 0.75 when the speed is negative.
    percent_ = loops ? percent_ - std::floor(percent_) : std::clamp(percent_, 0.0, 1.0);
}

void SplineFollower::Place() {
    if (!GetSpline() || !follow) return;
    const SplineSample sample = GetSpline()->Evaluate(percent_);
    node().SetPosition(sample.Beside(offset));
    node().SetRotation(sample.Rotation());
}

}  // namespace vantorq
