#pragma once

#include "engine/scene/Component.h"
#include "frame/shared/ClampValues.h"

namespace vantorq {

/// On a trigger: the pitch, yaw and roll that the player's car is held to while inside.
class ClampArea : public Component {
public:
    ClampValues clampValuesX;
    ClampValues clampValuesY;
    ClampValues clampValuesZ;
};

}  // namespace vantorq
