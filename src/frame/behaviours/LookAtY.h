#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Turns an upright node, such as a sign, straight away from the main camera.
class LookAtY : public Component {
private:
    void Update() override;
};

}  // namespace vantorq
