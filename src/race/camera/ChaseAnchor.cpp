/*
 * Places the anchor each frame from the car's drawn position, after CamManager::Update has moved
 * the follow target that it reads. Until the race starts it stays straight ahead of the car.
 */
#include "race/camera/ChaseAnchor.h"

#include "engine/spline/SplineProjector.h"
#include "race/camera/CamManager.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceManager.h"

namespace vantorq {

void ChaseAnchor::LateUpdate() {
    const PlayerController& car = PlayerCar();
    const CamManager& cameras = *CamManager::instance;
    const Vec3 seen = car.node().DrawPose().position;
    if (!RaceManager::instance->hasRaceStarted) {
        node().SetPosition(seen + kForward * cameras.followOffsetZ);
        return;
    }

    // Beyond the road's edge the camera goes all the way, so that the car never leaves the picture.
    const SplineSample road = car.projector->Result();
    // On a road 10 wide, a car 7 to the side counts as 5, so the anchor is held back no further
    // than at the edge.
    const float edge = CarConstraint::roadWidth() / 2;
    const float side = Clamp(cameras.followTargetOffset->LocalPosition().x, -edge, edge);
    const float share = RaceManager::instance->isRaceDrift ? driftSideShare : sideShare;
    const float height = car.node().Position().y - road.position.y;
    const Node& ahead = *cameras.followTarget;
    // With a share of 0.57, a car 4 to the right is pulled back by 4 * 0.43 = 1.72, which leaves
    // the anchor 2.28 to the right.
    node().SetPosition(seen + ahead.Forward() * cameras.followOffsetZ - road.right * (side * (1 - share)) -
                       kUp * (height * (1 - heightShare)));
    node().SetRotation(ahead.Rotation());
}

}  // namespace vantorq
