#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Camera;

/// Keeps a node square to the camera's view, as a label in the world must be.
class LookAtCamera : public Component {
public:
    bool useMergeCam = false;
    /// Euler angles added after the turn.
    Vec3 offset;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Camera> cam_;
};

}  // namespace vantorq
