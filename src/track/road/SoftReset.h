#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Splashes where the player's car falls into water.
class SoftReset : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantorq
