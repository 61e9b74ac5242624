/*
 * Aims the dodge by the obstacle's current position, because it moves by itself.
 */
#include "track/obstacles/DynamicObstacle.h"

namespace vantorq {

float DynamicObstacle::GetInversePositionX(float roadWidth) const {
    return DodgeTarget(CentreLineX() - node().Position().x, obstacleWidth / 2, roadWidth);
}

}  // namespace vantorq
