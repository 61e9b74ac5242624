#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Two switches that lighten the picture's load. Neither is saved.
class GraphicsSettingsManager : public Component {
public:
    Ref<Node> trafficParent;

    void OnShadowChanged(bool on);
    void OnTrafficChanged(bool on);

private:
    /// The weather's own, kept while shadows are off.
    float shadowStrength_ = 0;
};

}  // namespace vantorq
