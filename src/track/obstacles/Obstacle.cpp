/*
 * Gives road obstacles their shared behaviour: where to steer to dodge one, how a car pushes it,
 * and how its parts come loose. The dodge starts from the obstacle's sideways offset, which
 * GetInversePositionX hands to DodgeTarget; the push grows with the car's speed.
 */
#include "track/obstacles/Obstacle.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplinePositioner.h"
#include "engine/spline/SplineProjector.h"
#include "frame/shared/Layers.h"
#include "race/drive/EngineController.h"
#include "race/powerups/Shield.h"
#include "track/road/TrackGenerator.h"

namespace vantorq {
namespace {

constexpr float kShieldPush = 50;
constexpr float kPassThroughTime = 0.5f;

void SetChildLayers(const Node& parent, Layer layer) {
    for (Node* child : parent.Children()) child->SetLayer(layer);
}

}  // namespace

float Obstacle::Zero(float value1, float value2) {
    return std::abs(value1) <= std::abs(value2) ? value1 : value2;
}

float Obstacle::DodgeTarget(float centre, float halfWidth, float roadWidth) {
    const float right = centre + halfWidth;
    const float left = centre - halfWidth;
    // Takes the obstacle's edge nearer to x 0 and aims halfway from it to the road's edge on that
    // side. On a road 10 wide, edges at 0 and 2 give the left one, and so -2.5; edges at -1 and 1
    // tie, which goes to the right, and so 3.
    return Zero(right, left) == right ? right + (roadWidth / 2 - right) / 2 : left - (roadWidth / 2 + left) / 2;
}

float Obstacle::GetInversePositionX(float roadWidth) const {
    return DodgeTarget(spPositioner->Offset().x + xOffsetToCenter, obstacleWidth / 2, roadWidth);
}

float Obstacle::CentreLineX() const {
    return spPositioner->Result().position.x;
}

void Obstacle::BindProjector() {
    projector = node().Get<SplineProjector>();
    if (projector) projector->SetSpline(TrackGenerator::instance->trackComputer);
}

void Obstacle::AddForce(RigidBody& car) {
    auto* body = node().Get<RigidBody>();
    if (isGate || !body) return;
    // An active shield makes the push fifty times as strong.
    const float strength = Shield::Instance && Shield::Instance->active ? kShieldPush : 1;
    const Vec3 away = Normalized(node().Position() - car.node().Position());
    body->AddForce(away * strength * Length(car.Velocity()), ForceMode::Impulse);
}

void Obstacle::FixedUpdate() {
    if (rotObj && rotPower != Vec3(0)) rotObj->Rotate(rotPower * Time::Delta());
}

void Obstacle::OnTriggerEnter(Collider& other) {
    if (childRigidResetter && other.node().GetInParent<EngineController>()) ResetChildConstraints();
}

void Obstacle::ResetChildConstraints() {
    for (RigidBody* body : childRigidies) {
        if (body) body->SetLocks(Lock::None);
    }
    // Cleared so that the locks are released by the first car alone.
    childRigidResetter = false;
}

Routine Obstacle::PassThrough(Ref<Node> obstacle) {
    SetChildLayers(*obstacle, Layers::kNoCollCar);
    co_await Seconds(kPassThroughTime);
    // The node may have been destroyed during the wait, so it is checked before its children are
    // restored.
    if (obstacle) SetChildLayers(*obstacle, Layers::kObstacle);
}

}  // namespace vantorq
