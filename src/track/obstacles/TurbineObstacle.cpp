/*
 * Turns the anchor by a fixed angle in each physics step, and derives the way past a blade from
 * the lateral position of its first child.
 */
#include "track/obstacles/TurbineObstacle.h"

namespace vantorq {

float TurbineObstacle::GetInversePositionX(float roadWidth, const Node& collidedBlade) const {
    return DodgeTarget(collidedBlade.Child(0).Position().x - CentreLineX(), obstacleWidth / 2, roadWidth);
}

void TurbineObstacle::FixedUpdate() {
    anchor->Rotate({0, 0, rotateSpeed});
}

}  // namespace vantorq
