/*
 * Sets the marker's scale from its depth along the camera's view: at 16 units it is (16 - 13) /
 * (19 - 13) = 0.5.
 */
#include "race/ai/RivalMarkers.h"

#include "engine/render/Camera.h"
#include "race/camera/CamManager.h"

namespace vantorq {

void RivalMarkers::LateUpdate() {
    const Node& camera = CamManager::instance->mainCam->node();
    const float depth = dot(node().DrawPose().position - camera.Position(), camera.Forward());
    const float size = InverseLerp(goneWithin, wholeBeyond, depth);
    if (size != node().Scale().x) node().SetScale(size);
}

}  // namespace vantorq
