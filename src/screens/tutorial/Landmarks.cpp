#include "screens/tutorial/Landmarks.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "race/camera/CamManager.h"
#include "race/drive/PlayerCar.h"

namespace vantorq {

Vec2 ScreenPoint::OnBoard(const Node& node) {
    return CamManager::instance->mergeCam->WorldToScreen(node.Position());
}

Vec2 ScreenPoint::InWorld(const Node& node) {
    return CamManager::instance->mainCam->WorldToScreen(node.Position());
}

Vec2 ScreenPoint::OfUi(Node& node) {
    return UiRect::Of(node).ScreenRect().Center();
}

Vec2 ScreenPoint::OfCar() {
    constexpr float kDoorHeight = 0.9f;
    return CamManager::instance->mainCam->WorldToScreen(PlayerCar().node().Position() + kUp * kDoorHeight);
}

}  // namespace vantorq
