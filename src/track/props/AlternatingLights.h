#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

/// Shows one of its lights at a time, in turn.
class AlternatingLights : public Component {
public:
    std::vector<Ref<Node>> lights;
    /// Seconds that each stays on.
    float alternateDuration = 0.5f;

private:
    void Update() override;

    size_t lastLightIndex_ = 0;
    double lastChangeTime_ = 0;
};

}  // namespace vantorq
