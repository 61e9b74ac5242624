#include "track/obstacles/PendulumObstacle.h"

namespace vantorq {

void PendulumObstacle::Awake() {
    restAngles_ = node().LocalEuler();
    clock_ = Time::Now();
}

void PendulumObstacle::FixedUpdate() {
    clock_ += Time::Delta();
    const auto swing = static_cast<float>(rotation * std::sin(kPi * freq * clock_));
    node().SetLocalEuler({restAngles_.x, swing, restAngles_.z});
}

}  // namespace vantorq
