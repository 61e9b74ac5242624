#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/ClampValues.h"

namespace vantorq {

class RigidBody;
class SplinePositioner;
class SplineProjector;

/// Something that stands on the road. It tells rivals how to pass it, and gives way when a car strikes it.
/// Lateral positions are measured from the road's centre line, positive to the right.
class Obstacle : public Component {
public:
    float obstacleWidth = 0;
    /// From the positioner's offset to the middle of what is in the way.
    float xOffsetToCenter = 0;
    Ref<SplinePositioner> spPositioner;
    /// The one on this node, bound to the race spline on waking.
    Ref<SplineProjector> projector;
    /// The lateral range in which TrackChunkManager::SpawnObstacle stands it.
    ClampValues spawnGap;
    /// Never pushed.
    bool isGate = false;
    /// Striking it is not a crash.
    bool isSoftObstacle = false;
    /// Its trigger puts the player's car back to the last reset point.
    bool isDangerous = false;
    /// Bodies that are held still, while `childRigidResetter` is set, until a car enters the trigger.
    std::vector<Ref<RigidBody>> childRigidies;
    bool childRigidResetter = false;
    /// Spun by `rotPower` degrees a second about its own axes.
    Ref<Node> rotObj;
    Vec3 rotPower{0};

    /// Whichever is nearer zero; the first on a tie.
    static float Zero(float value1, float value2);
    /// Half-way between the road's border and that edge of a blockage which is nearer the centre line.
    static float DodgeTarget(float centre, float halfWidth, float roadWidth);

    /// The lateral position that a rival steers to.
    virtual float GetInversePositionX(float roadWidth) const;
    /// Pushes the obstacle away from a car that struck it.
    virtual void AddForce(RigidBody& car);
    /// Lets cars through the obstacle's children for a moment. The routine may run on any component.
    Routine NoCollCar() { return PassThrough(&node()); }
    void ResetChildConstraints();

    void OnTriggerEnter(Collider& other) override;

protected:
    void Awake() override { BindProjector(); }
    void BindProjector();
    /// The world x of the centre line beside the obstacle.
    float CentreLineX() const;

private:
    void FixedUpdate() override;
    static Routine PassThrough(Ref<Node> obstacle);
};

}  // namespace vantorq
