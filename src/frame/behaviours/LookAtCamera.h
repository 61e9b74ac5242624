#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Keeps a node square to the camera's view, as a label in the world must be.
class LookAtCamera : public Component {
public:
    bool useMergeCam = false;
    /// Faced in place of the game's own cameras, when set.
    Ref<Node> cam;
    /// Euler angles added after the turn.
    Vec3 offset;

private:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace vantorq
