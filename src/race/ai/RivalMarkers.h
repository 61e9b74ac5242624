#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Shrinks the name and place over a rival away as it drops behind the player, before they fill the screen.
class RivalMarkers : public Component {
public:
    /// In front of the camera.
    float goneWithin = 13;
    float wholeBeyond = 19;

private:
    void LateUpdate() override;
};

}  // namespace vantorq
