#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class ParticleSystem;
class PlayerController;

/// What the player sees and hears of the car's speed: wheel dust, the field of view and the engine's pitch.
class PlayerCarFeedback : public Component {
public:
    Ref<PlayerController> car;
    std::vector<Ref<ParticleSystem>> dustFX;

private:
    void FixedUpdate() override;

    void UpdateDust();
    void UpdateFieldOfView();
    void UpdateEngineSound();
};

}  // namespace vantorq
