#pragma once

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace vantorq::physics {

class Body;

/// A body's velocity within a step, and how it answers an impulse; locked axes do not answer.
struct Motion {
    Vec3 velocity;
    Vec3 spin;
    Vec3 inverseMass;
    glm::mat3 inverseInertia{0};
};

/// The wheels of one body.
class Suspension {
public:
    void FindWheels(const RigidBody& body);
    bool HasWheels() const { return !wheels_.empty(); }

    /// Casts each wheel's ray.
    void FeelGround(const Body& body);
    /// Lets the springs and the tires' grip act on `motion`.
    void Carry(const RigidBody& body, Motion& motion, float step);

private:
    /// A spring and damper along one direction. It is solved for the velocity after its own impulse, which keeps it
    /// stable however stiff it is and however long the step.
    struct Spring {
        Vec3 direction;
        Vec3 arm;
        /// The impulse is `push - damping * speed along the direction`.
        float push = 0;
        float damping = 0;
        bool pushesOnly = false;
        float impulse = 0;

        void Solve(Motion& motion);
    };

    void AddSprings(const WheelCollider& wheel, const RigidBody& body, Vec3 arm, float step);

    std::vector<Ref<WheelCollider>> wheels_;
    std::vector<Spring> springs_;
};

}  // namespace vantorq::physics
