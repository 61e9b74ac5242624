/*
 * Drives a car along a spline lane, easing its speed up while the way is clear and down while
 * something blocks it. Modify has to run before the first physics step, since it finds the
 * follower that the other methods use. A crash ends the driving by clearing the follower's
 * `follow` flag, but TrafficManager goes on checking the car at intervals.
 */
#include "track/traffic/TrafficCar.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplineFollower.h"
#include "frame/flow/Main.h"
#include "frame/shared/Tags.h"
#include "track/obstacles/Obstacle.h"
#include "track/traffic/TrafficManager.h"

namespace vantorq {
namespace {

constexpr float kHalfWidth = 1.25f;
constexpr Vec3 kLookHalfSize{0.5f, 0.5f, 0.25f};
/// For this many seconds after it appears, nothing knocks the car off its lane.
constexpr float kGraceTime = 2;

}  // namespace

void TrafficCar::Modify(double percent, float xOffset, Spline& computer) {
    follower_ = node().Get<SplineFollower>();
    follower_->follow = true;
    follower_->speed = 0;
    follower_->offset.x = xOffset;
    // The spline is set before the percentage, which is a position on that spline.
    follower_->SetSpline(&computer);
    follower_->SetPercent(percent);
    hasReachedEnd = false;
    lastCheckedTime_ = spawnTime_ = Time::Now();
}

Routine TrafficCar::SetActiveDelay(Ref<TrafficCar> car, bool active) {
    co_await NextPhysicsStep();
    // The car may have been destroyed during the wait, so the reference is tested again.
    if (car) car->node().SetActive(active);
}

float TrafficCar::GetInversePositionX() const {
    return Obstacle::DodgeTarget(follower_->offset.x, kHalfWidth, Main::instance->roadRange.GetWidth());
}

void TrafficCar::FixedUpdate() {
    if (follower_->follow) Drive();
    if (Time::Now() > lastCheckedTime_ + activeConditionCheckInterval) {
        lastCheckedTime_ = Time::Now();
        TrafficManager::instance->CheckActiveCondition(*this);
    }
}

void TrafficCar::Drive() {
    // Closes a share of the gap in each step: from 0 towards 20, with an acceleration of 2 and a
    // step of 0.02, the speed becomes 0.8.
    speed_ = Lerp(speed_, isBraking_ ? 0 : maxSpeed, (isBraking_ ? brakeSpeed : acceleration) * Time::Delta());
    follower_->speed = speed_;
    // Takes effect in the next step, as this one's speed is already set.
    isBraking_ = IsWayBlocked();
}

bool TrafficCar::IsWayBlocked() const {
    const auto hit =
        Physics::BoxCast(node().Position() + kUp, kLookHalfSize, node().Forward(), node().Rotation(), brakeDistance);
    // Other things that are hit, such as scenery without these tags, do not make the car brake.
    if (!hit) return false;
    const Node& ahead = hit->BodyNode();
    return ahead.HasTag(Tags::kCar) || ahead.HasTag(Tags::kObstacle) || ahead.HasTag(Tags::kTrafficCar);
}

void TrafficCar::OnCollisionEnter(const Collision& collision) {
    // Touching another traffic car is no crash, although the car does brake for one.
    const bool crash = collision.node.HasTag(Tags::kCar) || collision.node.HasTag(Tags::kObstacle);
    if (crash && Time::Now() > spawnTime_ + kGraceTime) follower_->follow = false;
}

}  // namespace vantorq
