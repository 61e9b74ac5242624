/*
 * Turns the things that the tutorial points at into screen positions, each through the matching
 * camera or UI rectangle. CarOnScreen keeps the depth, which OfCar drops and CarInSight needs.
 */
#include "screens/tutorial/Landmarks.h"

#include "engine/platform/Screen.h"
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

namespace {

constexpr float kDoorHeight = 0.9f;

Vec3 CarOnScreen() {
    return CamManager::instance->mainCam->WorldToScreen(PlayerCar().node().Position() + kUp * kDoorHeight);
}

}  // namespace

Vec2 ScreenPoint::OfCar() {
    return CarOnScreen();
}

std::optional<Vec2> ScreenPoint::CarInSight() {
    const Vec3 car = CarOnScreen();
    const Vec2 point(car);
    // A depth of 0 or less is not in front of the camera. Clamping changes any point outside the
    // screen: at a width of 1000, x = 1200 becomes 1000, differs, and gives none.
    if (car.z <= 0 || point != glm::clamp(point, Vec2{}, Screen::Size())) return std::nullopt;
    return point;
}

}  // namespace vantorq
