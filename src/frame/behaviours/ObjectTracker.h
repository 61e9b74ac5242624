#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Leaves its parent at the start, and from then on follows another node at the distance it then had.
class ObjectTracker : public Component {
public:
    Ref<Node> trackedObj;
    /// Axes on which it stays where it is.
    bool ignoreX = false, ignoreY = false, ignoreZ = false;
    bool copyRotation = false;

private:
    void Start() override;
    void LateUpdate() override;

    Vec3 offset_;
};

}  // namespace vantorq
