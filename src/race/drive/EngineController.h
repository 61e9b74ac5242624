#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class CarConstraint;
class CarJumper;
class CarModifier;
class MeshRenderer;
class Ramp;
class RigidBody;
class SplineProjector;
class TumbleTrigger;
class WheelsManager;

/// The drive model of every racing car. `currentAcceleration` chases the sum of the speed components and pushes the
/// body against its drag. Each component is stored multiplied by `drag_ground`, so the sum over the drag is the speed
/// at which the car settles.
class EngineController : public Component {
public:
    /// Drift and flight are tuned to one push for each frame of a 60 Hz display: this many to a physics step.
    static constexpr float kFramePushesPerStep = 60 * Time::kDefaultPhysicsStep;

    // Set by the car's template.
    Ref<WheelsManager> wheelsManager;
    float drag_ground = 2;
    float drag_air = 0.3f;
    float artificialGravityMultiplier = 1;
    float brakePower = 3;
    /// Seconds of coasting before the brake bites.
    float brakingTime = 1;
    float bendingMultiplier = 1;

    // Found by Init.
    Ref<RigidBody> rb;
    Ref<CarModifier> carModifier;
    Ref<CarConstraint> constraint;
    /// The car's place along the race spline.
    Ref<SplineProjector> projector;

    /// The car drives itself each physics step.
    bool isActive = false;
    bool isBraking = false;
    /// Inside a volume that pulls the car onto the road.
    bool artificialGravity = false;
    /// The race is live: reset volumes and dangerous obstacles act.
    bool detectorActive = false;
    Ref<SplineProjector> finishLine;

    // The speed components: body, parts, fever or catch-up, shield, slope.
    float baseSpeed = 0;
    float modSpeed = 0;
    float nitroSpeed = 0;
    float boostSpeed = 0;
    float angleSpeed = 0;

    /// How fast the push chases its target, per second.
    float accelerationRate = 0;
    float boostedAccelerationRate = 0;
    /// Speed gained for each part level.
    float baseUpgradeMultiplier = 0;
    float speedLimitMultiplier = 1;
    float fakeSpeedMultiplier = 1;
    float currentAcceleration = 0;

    /// Finds the car's pieces, once.
    void Init();
    virtual bool IsPlayer() const { return false; }

    /// Lets go of the track and throws the car on past the finish line.
    virtual void PrepareForFinish(Vec3 forward);
    virtual void UpdateModSpeed(float totalModLevel);
    virtual void UpdateBaseSpeed(float speedStat);
    virtual void UpdateAccelerationRate(float rate) { accelerationRate = rate; }
    virtual void UpdateUpgradeMultiplier(float multiplier) { baseUpgradeMultiplier = multiplier; }
    virtual void SetRaceMode(bool active);

    /// One step of driving, as far as the wheels touch the ground.
    void MoveOnRoad(Vec3 forward, float pushes = 1);
    void Move(Vec3 forward, float contactMultiplier, float pushes = 1);
    /// Replaces the velocity with a launch along `dir`.
    void BoostSpeed(float strength, Vec3 dir, const TumbleTrigger* tumple = nullptr, const Ramp* ramp = nullptr);
    void Jump(const CarJumper& jumper);
    void SetActive(bool active) { isActive = active; }
    void SpeedStopper() { currentAcceleration = 0; }
    void SpinTires(float speed);
    /// Dents the body on the sides that `power` points to.
    void CarBending(Vec3 power);
    /// Rights a car that lies on its roof.
    void TipOverControl();
    /// Finishes the race by progress along the spline rather than by the finish line's trigger.
    void FinishDetector();

    /// Units a second.
    float Speed() const;
    /// The sum of the speed components.
    float MaxSpeed() const { return baseSpeed + modSpeed + nitroSpeed + boostSpeed + angleSpeed; }
    /// How fast the road passes on the merge screen.
    float IdleSpeed() const { return isBraking ? 0 : Ratio(MaxSpeed(), drag_ground) * 0.5f; }
    /// The push as a share of the full one; above 1 with a shield or downhill.
    float SpeedRate() const { return Ratio(currentAcceleration, baseSpeed + modSpeed + nitroSpeed); }
    /// 0..1 along the race spline.
    double Progress() const;

protected:
    /// On top of `accelerationRate`, which a new body overwrites.
    float accelerationFactor_ = 1;

private:
    /// A step in which no wheel touches the ground.
    virtual void OnAirborne() {}
    void Brake();

    float brakingDuration_ = 0;
    bool isInited_ = false;
};

}  // namespace vantorq
