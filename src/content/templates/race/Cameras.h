#pragma once

#include "engine/camera/VirtualCamera.h"
#include "race/camera/CamManager.h"

namespace vantorq {

class SceneBuilder;

/// Seconds that the chase cameras take to swing in behind the car.
inline constexpr float kChaseYawDamping = 1;

/// A scene's "Main Camera" with its ears, under a new root that carries the CamManager.
CamManager& AddCameraRig(SceneBuilder& scene);
/// A virtual camera, switched off, on a node named after it: "Garage Camera".
VirtualCamera& AddVirtualCamera(CamManager& rig, CamID id);
/// All of the game scene's cameras.
void AddGameCameras(SceneBuilder& scene, Node& playerCar);

}  // namespace vantorq
