#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// As LookAtCamera, but it needs no camera manager, so it also serves in a scene that is still being laid out.
class LookAtCameraEditMode : public Component {
public:
    /// Faces `mergeCamera` in place of the main camera.
    bool mergeCam = false;
    Ref<Node> mergeCamera;

private:
    void LateUpdate() override;
};

}  // namespace vantorq
