/*
 * Moves the vehicle's lateral offset towards the player's in each frame, until a collision with a
 * node tagged kCar disables the component and so ends the updates.
 */
#include "track/obstacles/SUVObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/spline/SplinePositioner.h"
#include "engine/spline/SplineProjector.h"
#include "frame/shared/Tags.h"
#include "race/drive/PlayerCar.h"
#include "race/steering/Steering.h"

namespace vantorq {

float SUVObstacle::GetInversePositionX(float roadWidth) const {
    return DodgeTarget(CentreLineX() - node().Position().x, obstacleWidth / 2, roadWidth);
}

void SUVObstacle::Start() {
    steering_ = PlayerCar().node().GetInChildren<Steering>();
}

void SUVObstacle::Update() {
    // The player's world x less that of its projection on the spline gives its distance from the
    // centre line.
    const float playerX = steering_->node().Position().x - steering_->spProjector->Result().position.x;
    // Closes a share of the gap that is left, so it slows as it nears: at speed 1, a frame of 0.02
    // s takes 0.06 off a gap of 3.
    spPositioner->SetOffsetX(Lerp(spPositioner->Offset().x, playerX, speed * Time::Delta()));
}

void SUVObstacle::OnCollisionEnter(const Collision& collision) {
    if (collision.node.HasTag(Tags::kCar)) SetEnabled(false);
}

}  // namespace vantorq
