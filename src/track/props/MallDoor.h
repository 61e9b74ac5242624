#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class RigidBody;

/// A door across the road that bursts into the loose pieces below it. Rivals far from the player slip through it
/// unbroken, so that the player gets to see it go.
class MallDoor : public Component {
public:
    /// The pieces spin as they fly.
    bool force = false;

    bool IsOpen() const { return trigger_; }
    void OnTriggerEnter(Collider& other) override;

private:
    void Awake() override;

    void CollCar();
    /// Spins the pieces.
    void Force();
    void ColliderController(bool trigger);

    std::vector<Ref<RigidBody>> doorPieces_;
    std::vector<Ref<Collider>> doorColliders_;
    bool trigger_ = false;
};

/// A piece of the door, which flies from the car that strikes it.
class MallDoorPiece : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace vantorq
