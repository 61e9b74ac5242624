#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class PlayerController;

/// A trigger around the player's car that rewards passing traffic closely without losing speed.
class CloseCallDetector : public Component {
public:
    Ref<PlayerController> playerController;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float recordedSpeed_ = 0;
};

}  // namespace vantorq
