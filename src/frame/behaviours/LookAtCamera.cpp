#include "frame/behaviours/LookAtCamera.h"

#include "engine/render/Camera.h"
#include "race/camera/CamManager.h"

namespace vantorq {

void LookAtCamera::Start() {
    if (cam) return;
    const Camera* camera = useMergeCam ? CamManager::instance->mergeCam.Get() : Camera::Main();
    if (camera) cam = camera->node();
}

void LookAtCamera::LateUpdate() {
    if (!cam) return;
    node().SetRotation(cam->Rotation());
    if (offset != Vec3(0)) node().SetEuler(node().Euler() + offset);
}

}  // namespace vantorq
