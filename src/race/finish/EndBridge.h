#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Builds a bridge, between cliffs of the level's chapter, at the end of the track.
class EndBridge : public Component {
public:
    static inline Ref<EndBridge> instance;

    Ref<Node> bridge_start;
    Ref<Node> bridge_end;

    void BuildBridge(float cliffDist);
    /// Lays the road beyond it.
    void FinalizeBridge();

private:
    void Awake() override { instance = this; }
};

}  // namespace vantorq
