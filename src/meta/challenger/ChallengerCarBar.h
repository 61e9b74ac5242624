#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class MeshRenderer;

/// The line at the challenger's nose: green while the player's car is level with it or ahead, else red.
class ChallengerCarBar : public Component {
public:
    /// How quickly the colour follows, a second.
    float ColorSpeed = 0;
    Ref<MeshRenderer> renderer;

    /// The player's car is inside the bar's trigger.
    bool IsTrigger() const { return isTrigger_; }
    /// Lays the bar just ahead of the challenger's body.
    void PositionFix(const Node& challenger);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void FixedUpdate() override;
    void Update() override;

    bool isTrigger_ = false;
};

}  // namespace vantorq
