#pragma once

#include "track/obstacles/Obstacle.h"

namespace vantorq {

/// An obstacle that moves by itself and cannot be pushed.
class DynamicObstacle : public Obstacle {
public:
    float GetInversePositionX(float roadWidth) const override;
    void AddForce(RigidBody&) override {}

private:
    void Start() override { BindProjector(); }
};

}  // namespace vantorq
