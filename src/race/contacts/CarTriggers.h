#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class EngineController;
class PlayerController;

/// What the road's trigger volumes do to the racing car that enters them.
class CarTriggers : public Component {
public:
    Ref<EngineController> car;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void EnterAsPlayer(PlayerController& player, Collider& other);
    void EnterRamp(const Node& volume);
    void HandleBreakableCollision(Node& prop);
    void EnterSoftReset();
    /// Null for a rival.
    PlayerController* Player() const;
};

}  // namespace vantorq
