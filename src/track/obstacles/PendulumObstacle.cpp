/*
 * Turns the node about y by the sine of a clock that starts at the time of waking and advances
 * with each physics step.
 */
#include "track/obstacles/PendulumObstacle.h"

namespace vantorq {

void PendulumObstacle::Awake() {
    restAngles_ = node().LocalEuler();
    clock_ = Time::Now();
}

Quat PendulumObstacle::RotationIn(float seconds) const {
    // With freq 1 the swing is widest at 0.5 s, back in the middle at 1 s and widest on the other
    // side at 1.5 s.
    const auto swing = static_cast<float>(rotation * std::sin(kPi * freq * (clock_ + seconds)));
    return FromEuler(restAngles_.x, swing, restAngles_.z);
}

void PendulumObstacle::FixedUpdate() {
    clock_ += Time::Delta();
    node().SetLocalRotation(RotationIn(0));
}

}  // namespace vantorq
