#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace vantorq::physics {

class ContactTracker;

/// Bullet's world, set up to do two things only: resolve the contacts of solid shapes, and move the bodies.
class Solver {
public:
    Solver();

    btDiscreteDynamicsWorld& World() { return world_; }
    void Step(float step) { world_.Advance(step); }
    void NoteContacts(ContactTracker& contacts);

private:
    /// Leaves out Bullet's gravity, damping, sweeps and interpolation, all of which the engine does its own way.
    struct LeanWorld : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void Advance(float step);
    };

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    LeanWorld world_;
};

}  // namespace vantorq::physics
