#pragma once

#include "track/obstacles/Obstacle.h"

namespace vantorq {

/// A rotor whose blades sweep across the road.
class TurbineObstacle : public Obstacle {
public:
    Ref<Node> anchor;
    /// Degrees in each physics step, whatever its length.
    float rotateSpeed = 0;

    using Obstacle::GetInversePositionX;
    /// The way past one blade, whose first child marks its tip.
    float GetInversePositionX(float roadWidth, const Node& collidedBlade) const;

private:
    void FixedUpdate() override;
};

}  // namespace vantorq
