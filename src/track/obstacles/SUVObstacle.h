#pragma once

#include "track/obstacles/Obstacle.h"

namespace vantorq {

class Steering;

/// A vehicle that swerves into the player's line until a car strikes it.
class SUVObstacle : public Obstacle {
public:
    /// How quickly it closes the lateral gap, per second.
    float speed = 1;

    float GetInversePositionX(float roadWidth) const override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Start() override;
    void Update() override;

    Ref<Steering> steering_;
};

}  // namespace vantorq
