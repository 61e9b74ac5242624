/*
 * Copies a camera's rotation each late update, choosing the source anew every time; without a main
 * camera the node keeps its rotation.
 */
#include "frame/behaviours/LookAtCameraEditMode.h"

#include "engine/render/Camera.h"

namespace vantorq {

void LookAtCameraEditMode::LateUpdate() {
    if (mergeCam) {
        node().SetRotation(mergeCamera->Rotation());
    } else if (const Camera* camera = Camera::Main()) {
        node().SetRotation(camera->node().Rotation());
    }
}

}  // namespace vantorq
