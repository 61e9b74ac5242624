/*
 * Turns the node each frame along the horizontal direction from the main camera to it.
 */
#include "frame/behaviours/LookAtY.h"

#include "engine/render/Camera.h"

namespace vantorq {

void LookAtY::Update() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 away = Normalized(node().Position() - camera->node().Position());
    // Dropping y keeps a higher or lower camera from tilting the node.
    node().SetRotation(LookRotation({away.x, 0, away.z}, node().Up()));
}

}  // namespace vantorq
