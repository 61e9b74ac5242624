#pragma once

#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Suspension.h"

namespace vantorq::physics {

class Shape;

/// An enabled RigidBody as Bullet knows it. Forces, drag and wheels are ours; Bullet resolves contacts and moves it.
class Body {
public:
    /// Only what the solver moves is tested against the rest.
    static constexpr int kMovingGroup = 1;
    static constexpr int kFixedGroup = 2;

    explicit Body(RigidBody& owner);
    ~Body();

    void Add(Shape& shape);
    void Remove(Shape& shape);
    void MarkMoved() { moved_ = true; }
    /// Its settings, its wheels or the set of its shapes.
    void MarkChanged() { changed_ = true; }
    /// A shape has moved within it.
    void MarkRearranged() { rearranged_ = true; }
    void Wake();

    // The stages of a step, in order.
    /// Before game code's fixed updates.
    void BeginStep();
    /// Brings Bullet up to date with the node and the shapes.
    void Sync(float step);
    void ApplyForces(float step);
    /// Takes what the solver found back to the node.
    void ReadBack();
    /// Takes back the part of the step's motion that went through something.
    void StopAtFirstImpact();

    /// Shows the node where it was when this share of the last step's motion was still to come.
    void Lag(float share);

    RigidBody& Owner() const { return owner_; }
    Node& GetNode() const { return owner_.node(); }
    Vec3 CenterOfMass() const { return GetNode().Position() + GetNode().Rotation() * center_; }
    /// How far it went in the last step; zero when it was placed rather than moved.
    Vec3 StepMotion() const { return stepMotion_; }
    Vec3 VelocityBeforeSolve() const { return velocityBeforeSolve_; }
    /// The shape behind a child of the compound.
    Shape* SolidAt(int index) const;

private:
    bool IsMoving() const { return !owner_.kinematic_ && body_.isActive(); }
    void LeaveWorld();
    void Rebuild();
    void Rearrange();
    void FollowNode(float step);
    Motion FreeMotion(float step);

    RigidBody& owner_;
    std::vector<Shape*> shapes_;
    std::vector<Shape*> solids_;
    btCompoundShape compound_{/*enableDynamicAabbTree=*/false};
    btRigidBody body_;
    Suspension suspension_;
    /// The centre of mass within the node, in world units.
    Vec3 center_;

    Node::Pose poseBeforeStep_;
    Vec3 stepMotion_;
    Quat stepTurn_ = kNoRotation;
    Vec3 solverMotion_;
    Vec3 velocityBeforeSolve_;

    bool moved_ = true;
    bool changed_ = true;
    bool rearranged_ = false;
    bool lagging_ = false;
};

}  // namespace vantorq::physics
