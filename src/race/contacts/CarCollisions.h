#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class EngineController;

/// What happens when a racing car runs into something. Only the player's car shakes the camera, is heard and, behind
/// its shield, throws things aside.
class CarCollisions : public Component {
public:
    Ref<EngineController> car;

private:
    struct Hit {
        Node& object;
        Vec3 point;
        /// The unit vector from the car to `point`.
        Vec3 direction;

        /// An impulse away from the car, and up.
        Vec3 Away(float level, float up) const { return {direction.x * level, up, direction.z * level}; }
    };

    void OnCollisionEnter(const Collision& collision) override;

    void HandleObstacleCollision(const Hit& hit);
    void ThrowObstacle(const Hit& hit);
    void HitSubObstacle(const Hit& hit);
    void HitSoftObstacle(const Hit& hit);
    void HitTraffic(const Hit& hit);
    void RunInto(EngineController& other, const Hit& hit);
    void BeRunInto(EngineController& other, const Hit& hit);
    /// The shield throws a car off the road, the harder the farther apart the two cars' centres are.
    void ThrowCar(EngineController& victim, const Hit& hit, float distance, float force, float forwardShare);
    void ShowHit(const Hit& hit);
    void PunishDrift();
};

}  // namespace vantorq
