#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace vantorq {

class EngineController;
class ParticleSystem;

/// The homing rocket: lies on the road as a pickup, rides on the player's roof, then hunts a rival or an obstacle.
class Rocket : public Component {
public:
    Ref<Node> body;
    Ref<Node> idleEffect;
    Ref<ParticleSystem> exhaust;
    float lookSpeed = 20;
    /// Seconds on the roof.
    float shootTime = 0.4f;
    /// The share of `heightY` by which it rises, over the flight.
    Curve curve;
    float heightY = 3;
    /// Chosen at the launch unless it has been set.
    Ref<Node> shootTarget;

    void Collect();
    void Radar();
    /// Bobs until it is launched.
    Routine IdleMovement();
    /// Grows from nothing.
    Routine ScaleLerp(float seconds);

private:
    void OnTriggerEnter(Collider& other) override;

    Routine ShootController();
    Routine Hunt();
    bool HasTarget() const;
    void Look(Vec3 direction);
    void FlyAway();
    /// Explodes if that is what the rocket was after.
    void Strike(Node& struck);
    void CollAICar(EngineController& rival);
    void Explosion();

    bool isCollect_ = false;
    bool isShoot_ = false;
};

}  // namespace vantorq
