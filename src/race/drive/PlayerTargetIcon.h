#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// An arrow over the player's car that points the way back when the car is far off the track.
class PlayerTargetIcon : public Component {
public:
    Ref<Node> icon;
    float activeDistance = 14;

private:
    void LateUpdate() override;

    /// The farthest the car has come.
    double progress_ = 0;
};

}  // namespace vantorq
