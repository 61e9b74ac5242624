/*
 * Copies a camera's rotation each late update; the camera is chosen once, so changing useMergeCam
 * after the start has no effect.
 */
#include "frame/behaviours/LookAtCamera.h"

#include "engine/render/Camera.h"
#include "race/camera/CamManager.h"

namespace vantorq {

void LookAtCamera::Start() {
    cam_ = useMergeCam ? CamManager::instance->mergeCam : CamManager::instance->mainCam;
}

void LookAtCamera::LateUpdate() {
    node().SetRotation(cam_->node().Rotation());
    // The rotation was just copied afresh, so the offset does not build up.
    if (offset != Vec3(0)) node().SetEuler(node().Euler() + offset);
}

}  // namespace vantorq
