#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class RigidBody;

struct Tire {
    /// Where the suspension's ray starts, and which way is up.
    Ref<Node> tireCollider;
    /// The visible parts, which move together.
    std::vector<Ref<Node>> tireComponents;
    bool isTouchingGround = false;

    Vec3 Position() const { return tireComponents.at(0)->Position(); }
    void SetPosition(Vec3 position) const;
};

/// A hand-tuned spring suspension with tire grip, for a vehicle without wheel colliders.
class WheelSprings : public Component {
public:
    float springRestDist = 0.8f;
    float springStrength = 30000;
    float springDamper = 3000;
    /// The share of a sideways slide that one step takes away.
    float tireGripFactor = 0.5f;
    float tireMass = 100;
    float tireRadius = 0.9f;
    float tireCorrectionSpeed = 20;
    std::vector<Tire> tireTransforms;
    /// A quarter for each tire on the ground.
    float groundGrip = 0;

private:
    void FixedUpdate() override;

    /// Answers whether the tire touches the ground.
    bool Support(RigidBody& body, const Tire& tire) const;
};

}  // namespace vantorq
