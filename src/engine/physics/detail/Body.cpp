/*
 * Carries one rigid body through each physics step. Sync() brings the node's pose and shapes to
 * Bullet, rebuilding only what was marked as changed; ApplyForces() turns pending forces, drag and
 * wheels into velocities for Bullet to solve. ReadBack() writes the result to the node,
 * StopAtFirstImpact() may pull it back, and Lag() offsets only what is drawn. center_ ties the two
 * poses together: Bullet places the centre of mass, the node its own origin.
 */
#include "engine/physics/detail/Body.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Shape.h"

namespace vantorq::physics {
namespace {

/// A longer move within one step is a placement: it is not interpolated, swept or felt by what it lands on.
constexpr float kLongestStepMotion = 20;
/// A shorter one cannot skip through anything.
constexpr float kShortestSweep = 0.4f;
/// How far a swept body is let into what it hit, so that the next step finds a contact.
constexpr float kImpactDepth = 0.03f;
constexpr Vec3 kShapelessInertia{0.2f};

/// 1 on each free axis and 0 on each locked one, for the three locks that begin at `first`.
Vec3 Freedom(Lock locks, Lock first) {
    // The shift binds before the &, so RotationX (8) tests 8, 16 and 32 in turn. With PositionY
    // locked, the three position axes give {1, 0, 1}.
    const auto isFree = [&](int axis) { return (static_cast<int>(locks) & static_cast<int>(first) << axis) == 0; };
    return {isFree(0), isFree(1), isFree(2)};
}

}  // namespace

Body::Body(RigidBody& owner) : owner_(owner), body_(1, nullptr, &compound_) {
    body_.setUserPointer(this);
    if (owner.startsAsleep) body_.forceActivationState(ISLAND_SLEEPING);
    poseBeforeStep_ = {GetNode().Position(), GetNode().Rotation()};
    PhysicsWorld::Current().Add(*this);
}

Body::~Body() {
    while (!shapes_.empty()) shapes_.back()->LeaveBody();
    LeaveWorld();
    if (lagging_) GetNode().SetDrawLag({});
    PhysicsWorld::Current().Remove(*this);
}

void Body::Add(Shape& shape) {
    shapes_.push_back(&shape);
    changed_ |= !shape.IsTrigger();
}

void Body::Remove(Shape& shape) {
    std::erase(shapes_, &shape);
    if (shape.IsTrigger()) return;
    // Bullet must let go of the shape's geometry before that is freed.
    LeaveWorld();
    changed_ = true;
}

void Body::Wake() {
    body_.activate(/*forceActivation=*/true);
}

Shape* Body::SolidAt(int index) const {
    // An index outside the list falls back to the first solid; null comes back only while the body
    // has none.
    return solids_.empty() ? nullptr : solids_[index >= 0 && index < std::ssize(solids_) ? index : 0];
}

void Body::LeaveWorld() {
    if (body_.isInWorld()) PhysicsWorld::Current().Dynamics().removeRigidBody(&body_);
    while (compound_.getNumChildShapes() > 0) compound_.removeChildShapeByIndex(0);
    compound_.recalculateLocalAabb();
    solids_.clear();
}

void Body::Rebuild() {
    LeaveWorld();
    center_ = {};
    for (Shape* shape : shapes_) {
        if (shape->IsTrigger()) continue;
        solids_.push_back(shape);
        // A running mean, whose divisor already counts this shape. Shapes at x = 0, 4 and 8 move
        // the centre to 0, 2 and 4.
        center_ += (shape->PoseInBody().position - center_) / static_cast<float>(solids_.size());
        // The centre is not known until the loop ends, so children go in unplaced and Rearrange()
        // sets them. Child i must stay solids_[i], which SolidAt() relies on.
        compound_.addChildShape(btTransform::getIdentity(), shape->Geometry());
    }
    Rearrange();

    const float mass = owner_.kinematic_ ? 0 : owner_.mass_;
    // Without solids there is nothing to compute inertia from, and Bullet takes an inertia of 0 as
    // unable to turn.
    btVector3 inertia = ToBullet(kShapelessInertia * mass);
    if (!solids_.empty()) compound_.calculateLocalInertia(mass, inertia);
    body_.setMassProps(mass, inertia);
    body_.setCollisionFlags(owner_.kinematic_ ? btCollisionObject::CF_KINEMATIC_OBJECT
                                              : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body_.setLinearFactor(ToBullet(Freedom(owner_.locks_, Lock::PositionX)));
    body_.setAngularFactor(ToBullet(Freedom(owner_.locks_, Lock::RotationX)));
    body_.setFriction(owner_.friction_);
    body_.setCenterOfMassTransform(ToBullet(CenterOfMass(), GetNode().Rotation()));
    suspension_.FindWheels(owner_);

    // Kinematic bodies meet only the moving group, so two of them never collide with each other.
    const int group = owner_.kinematic_ ? kFixedGroup : kMovingGroup;
    const int meets = owner_.kinematic_ ? kMovingGroup : kMovingGroup | kFixedGroup;
    PhysicsWorld::Current().Dynamics().addRigidBody(&body_, group, solids_.empty() ? 0 : meets);
}

// Moves the children only: center_, mass and inertia stay as the last Rebuild() left them.
void Body::Rearrange() {
    for (int i = 0; i < std::ssize(solids_); ++i) {
        const Node::Pose& pose = solids_[i]->PoseInBody();
        compound_.updateChildTransform(i, ToBullet(pose.position - center_, pose.rotation), false);
    }
    compound_.recalculateLocalAabb();
}

void Body::BeginStep() {
    poseBeforeStep_ = {GetNode().Position(), GetNode().Rotation()};
}

void Body::Sync(float step) {
    if (changed_) {
        Rebuild();
    } else if (rearranged_) {
        Rearrange();
        moved_ = true;
    }
    if (moved_) {
        FollowNode(step);
    } else if (owner_.kinematic_) {
        // A kinematic body that was not moved stands still; its last velocity would otherwise go
        // on pushing what it touches.
        owner_.velocity_ = {};
        body_.setLinearVelocity({0, 0, 0});
    }
    changed_ = rearranged_ = moved_ = false;
}

void Body::FollowNode(float step) {
    if (owner_.kinematic_) {
        // Bullet still has the old pose here, so this must come before setWorldTransform(). A
        // motion of 0.1 in a step of 0.02 gives a velocity of 5.
        const Vec3 motion = CenterOfMass() - FromBullet(body_.getCenterOfMassPosition());
        owner_.velocity_ = Length(motion) < kLongestStepMotion ? motion / step : Vec3{};
        body_.setLinearVelocity(ToBullet(owner_.velocity_));
    }
    const btTransform pose = ToBullet(CenterOfMass(), GetNode().Rotation());
    body_.setWorldTransform(pose);
    body_.setInterpolationWorldTransform(pose);
    // The world inertia depends on the rotation just set, and FreeMotion() reads it.
    body_.updateInertiaTensor();

    // A body that was told to lie still stays so when it is only put in its place.
    if (owner_.kinematic_ || !owner_.startsAsleep) Wake();
    if (!body_.isActive()) PhysicsWorld::Current().Dynamics().updateSingleAabb(&body_);
}

// Bullet's own damping depends on the step's length, so drag is applied here.
Motion Body::FreeMotion(float step) {
    // The names follow the order of ForceMode. These are copies, so the pending sums can be
    // cleared at once and count for one step only.
    const auto [force, acceleration, impulse, kick] = owner_.forces_.byMode;
    const auto [torque, spinUp, twist, spinKick] = owner_.torques_.byMode;
    owner_.forces_ = owner_.torques_ = {};
    const Vec3 slide = FromBullet(body_.getLinearFactor());
    const Vec3 turn = FromBullet(body_.getAngularFactor());

    Motion motion{.inverseMass = slide / owner_.mass_};
    for (int axis = 0; axis < 3; ++axis) {
        // Clears both the row and the column of a locked axis, so that torque about a free axis
        // cannot leak into a locked one.
        motion.inverseInertia[axis] = FromBullet(body_.getInvInertiaTensorWorld().getColumn(axis)) * turn * turn[axis];
    }
    const Vec3 gravity = owner_.useGravity ? Physics::kGravity : Vec3{};
    motion.velocity = slide * (owner_.velocity_ + kick + (acceleration + gravity) * step) / (1 + owner_.drag * step);
    motion.spin = turn * (owner_.angularVelocity_ + spinKick + spinUp * step) / (1 + owner_.angularDrag * step);
    // Only forces and impulses are divided by mass: a force of 10 on a mass of 2 over a step of
    // 0.02 adds 0.1, before drag.
    motion.velocity += motion.inverseMass * (impulse + force * step) / (1 + owner_.drag * step);
    motion.spin += motion.inverseInertia * (twist + torque * step);
    return motion;
}

void Body::ApplyForces(float step) {
    velocityBeforeSolve_ = owner_.velocity_;
    // The wheels' springs are worked out here, not by Bullet, so a car that fell asleep would no
    // longer be carried by them.
    if (suspension_.HasWheels() && !owner_.kinematic_) Wake();
    if (owner_.kinematic_) suspension_.FeelGround(*this);
    if (!IsMoving()) return;

    Motion motion = FreeMotion(step);
    suspension_.FeelGround(*this);
    suspension_.Carry(owner_, motion, step);
    // Comes after the wheels, so that the limit covers their share of the spin too; the axis is
    // kept.
    if (Length(motion.spin) > owner_.maxAngularSpeed) motion.spin = Normalized(motion.spin) * owner_.maxAngularSpeed;

    velocityBeforeSolve_ = motion.velocity;
    body_.setLinearVelocity(ToBullet(motion.velocity));
    body_.setAngularVelocity(ToBullet(motion.spin));
}

void Body::ReadBack() {
    Node& node = GetNode();
    solverMotion_ = {};
    if (IsMoving()) {
        const Vec3 before = node.Position();
        const Quat rotation = FromBullet(body_.getWorldTransform().getRotation());
        // Undoes CenterOfMass(): with center_ at (0, 1, 0) and no rotation, a body at (3, 5, 0)
        // puts the node at (3, 4, 0).
        const Vec3 position = FromBullet(body_.getCenterOfMassPosition()) - rotation * center_;
        // A locked axis holds for the node itself, although the body turns about its centre of mass.
        const Vec3 slide = FromBullet(body_.getLinearFactor());
        node.SetPosition(position * slide + before * (1.f - slide));
        if ((static_cast<int>(owner_.locks_) & static_cast<int>(Lock::Rotation)) != static_cast<int>(Lock::Rotation))
            node.SetRotation(rotation);
        solverMotion_ = node.Position() - before;
        // Replaces any mark that writing the node has set, since Bullet already has this pose.
        // With a locked axis the node may differ from the body, so the next Sync() must place it
        // again.
        moved_ = slide != Vec3(1);
        owner_.velocity_ = FromBullet(body_.getLinearVelocity());
        owner_.angularVelocity_ = FromBullet(body_.getAngularVelocity());
    } else if (!owner_.kinematic_) {
        owner_.velocity_ = owner_.angularVelocity_ = {};
    }

    // Measured from BeginStep(), so it also includes what game code moved during the step.
    stepMotion_ = node.Position() - poseBeforeStep_.position;
    stepTurn_ = node.Rotation() * Inverse(poseBeforeStep_.rotation);
    if (Length(stepMotion_) > kLongestStepMotion) {
        stepMotion_ = {};
        stepTurn_ = kNoRotation;
    }
}

void Body::StopAtFirstImpact() {
    if (!owner_.continuous || Length(solverMotion_) < kShortestSweep) return;

    Vec3 retreat;
    for (const Shape* solid : solids_) {
        // The node already stands at the end of its motion, so the bounds are swept backwards.
        PhysicsWorld::Current().ForEachNear(Swept(solid->Bounds(), -solverMotion_), [&](const Shape& other) {
            if (other.IsTrigger() || other.GetBody() == this || !solid->Meets(other)) return;
            // What counts is the motion relative to the other body: 3 units behind one that went 2
            // the same way closes only 1. The other's ReadBack() must have run, or its motion is
            // that of an earlier step.
            const Vec3 closing = solverMotion_ - (other.GetBody() ? other.GetBody()->StepMotion() : Vec3{});
            if (Length(closing) < kShortestSweep) return;
            const float overshoot = Overshoot(*solid, closing, other) - kImpactDepth;
            // The earliest impact needs the longest way back, so the largest overshoot wins. An
            // overshoot of 1.5 gives a retreat of 1.47.
            if (overshoot > Length(retreat)) retreat = -Normalized(closing) * overshoot;
        });
    }
    GetNode().SetPosition(GetNode().Position() + retreat);
    stepMotion_ += retreat;
}

void Body::Lag(float share) {
    const bool hasMoved = stepMotion_ != Vec3{} || stepTurn_ != kNoRotation;
    // After the motion ends, one more call passes, to clear the offset left on the node.
    if (!hasMoved && !lagging_) return;
    lagging_ = hasMoved;
    // A share of 1 draws the start of the step and 0 its end; 0.25 of a motion of 2 draws the node
    // 0.5 behind. A quaternion and its negative are the same turn, so the one with positive w is
    // blended, which goes the short way round.
    GetNode().SetDrawLag(
        {-stepMotion_ * share,
         glm::normalize(glm::lerp(kNoRotation, Inverse(stepTurn_.w < 0 ? -stepTurn_ : stepTurn_), share))});
}

}  // namespace vantorq::physics
