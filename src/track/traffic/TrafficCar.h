#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Spline;
class SplineFollower;

/// An ordinary car that keeps to its lane, brakes for what is ahead, and is left to physics once it has crashed.
class TrafficCar : public Component {
public:
    /// Units a second.
    float maxSpeed = 20;
    /// How quickly the speed closes in on `maxSpeed`, or on 0 while braking; per second.
    float acceleration = 1;
    float brakeSpeed = 4;
    float brakeDistance = 10;
    /// Seconds between asking whether it is still needed.
    float activeConditionCheckInterval = 1;
    /// Set by the finish line.
    bool hasReachedEnd = false;

    /// Places the car for a new life on the road.
    void Modify(double percent, float xOffset, Spline& computer);
    /// The lateral position that a rival steers to in order to pass.
    float GetInversePositionX() const;
    void AddMaxSpeed(float additionalMaxSpeed) { maxSpeed += additionalMaxSpeed; }
    /// Shows or hides the car after the next physics step. Run it on a component that is active.
    static Routine SetActiveDelay(Ref<TrafficCar> car, bool active);

    void OnCollisionEnter(const Collision& collision) override;

private:
    void FixedUpdate() override;

    void Drive();
    bool IsWayBlocked() const;

    Ref<SplineFollower> follower_;
    float speed_ = 0;
    bool isBraking_ = false;
    double lastCheckedTime_ = 0;
    double spawnTime_ = 0;
};

}  // namespace vantorq
