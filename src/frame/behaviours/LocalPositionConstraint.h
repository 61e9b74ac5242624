#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Pins a node, on the chosen world axes, to where it was when this was enabled.
class LocalPositionConstraint : public Component {
public:
    bool x = false, y = false, z = false;

private:
    void OnEnable() override;
    void LateUpdate() override;

    Vec3 forced_;
};

}  // namespace vantorq
