#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class LineRenderer;

/// Stretches this node's line to a pin.
class LineToPin : public Component {
public:
    Ref<Node> pin;

private:
    void OnEnable() override;
    void Update() override;

    Ref<LineRenderer> line_;
};

}  // namespace vantorq
