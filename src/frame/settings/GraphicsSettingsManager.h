#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Two switches that lighten the picture's load. Neither is saved.
class GraphicsSettingsManager : public Component {
public:
    Ref<Node> trafficParent;

    void OnShadowChanged(bool on);
    void OnTrafficChanged(bool on);
};

}  // namespace vantorq
