#include "content/templates/race/Cameras.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneBuilder.h"
#include "frame/shared/Layers.h"
#include "race/camera/ChaseAnchor.h"
#include "race/camera/FOVmanager.h"

namespace vantorq {
namespace {

/// A camera that travels with the player's car.
struct Shot {
    CamID id;
    /// From the car.
    Vec3 offset;
    Vec3 lookOffset;
    /// Degrees by which it looks below its target, which lifts the target up the screen.
    float lift = 0;
    float blendSeconds = 1;
};

/// Puts the car in the middle of the space above the merge board.
constexpr float kAboveBoard = 11;

constexpr Shot kCarShots[] = {
    {CamID::Front, {3.5f, 2.4f, 10}, {0, 0.7f, 0}},
    {CamID::Back, {0, 3.5f, -11}, {0, 0.8f, 0}},
    {CamID::Side, {10.9f, 3, 8.9f}, {0, 0.58f, 0.2f}, kAboveBoard},
    {CamID::Far, {7, 14, -26}, {0, 0, 8}},
    {CamID::Start, {-4, 1.6f, -8}, {0, 1, 4}},
    {CamID::Cinematic, {-6, 1, 7}, {0, 0.9f, 0}},
    {CamID::Exhaust, {1.8f, 0.9f, -6}, {0, 0.5f, -2}},
    {CamID::ChallengerRace, {0.5f, 9, -17}, {-1.5f, 0.7f, 0}, 9},
    {CamID::Finish, {4.5f, 6.5f, -13}, {0, 1, 4}, 0, 0.8f},
    {CamID::Onboarding, {6.6f, 3, 8.2f}, {0, 0.7f, 0.1f}, kAboveBoard},
    {CamID::OnboardingAlt, {-6.6f, 3, 8.2f}, {0, 0.7f, 0.1f}, kAboveBoard},
    {CamID::Rear, {5.5f, 3.4f, -9.5f}, {0, 0.7f, 0}, kAboveBoard},
};

/// These follow the chase anchor, which runs ahead of the car.
constexpr Shot kChaseShots[] = {
    {CamID::Race, {0, 6.1f, -18.3f}, {0, 1.5f, 5}, 0, 1.4f},
    {CamID::Drift, {0, 8, -18}, {0, 0.5f, 4}},
    {CamID::Flight, {0, 5, -20}, {0, 0, 6}},
};

VirtualCamera& AddShot(CamManager& rig, const Shot& shot, Node& target) {
    VirtualCamera& camera = AddVirtualCamera(rig, shot.id);
    camera.follow = camera.lookAt = target;
    camera.followOffset = shot.offset;
    camera.lookOffset = shot.lookOffset;
    camera.aimTilt = {shot.lift, 0, 0};
    camera.blendSeconds = shot.blendSeconds;
    return camera;
}

}  // namespace

CamManager& AddCameraRig(SceneBuilder& scene) {
    Node& root = scene.AddRoot("Cameras");
    Node& lens = root.AddChild("Main Camera");
    auto& camera = lens.Add<Camera>();
    camera.designAspect = 9.f / 16;
    camera.nearClip = 0.5f;
    camera.farClip = 330;
    // A stretch of road is so wide that the far plane alone would let in some that the fog hides wholly.
    camera.cullDistances[static_cast<size_t>(Layers::kChunk)] = 295;
    lens.Add<CameraBrain>();
    lens.Add<AudioListener>();

    auto& rig = root.Add<CamManager>();
    rig.mainCam = camera;
    rig.chunkRenderDistance = 120;
    return rig;
}

VirtualCamera& AddVirtualCamera(CamManager& rig, CamID id) {
    Node& node = rig.node().AddChild(std::string(EnumName(id)) + " Camera");
    node.SetActive(false);
    auto& camera = node.Add<VirtualCamera>();
    camera.fieldOfView = 56;
    rig.cameras.push_back({id, camera});
    return camera;
}

void AddGameCameras(SceneBuilder& scene, Node& playerCar) {
    // The anchor comes before the rig, so that in each frame it has moved by the time the camera looks.
    Node& anchor = scene.AddRoot("Chase Anchor");
    anchor.Add<ChaseAnchor>();

    CamManager& rig = AddCameraRig(scene);
    rig.mainCam->cullingMask =
        ~LayerMask{Layers::kSingleSlot, Layers::kMergeBoard, Layers::kMergeUI, Layers::kHitboard};
    scene.Link(rig.mergeCam, "Merge Camera");
    rig.followTarget = rig.node().AddChild("Follow Target");
    rig.followTargetOffset = rig.followTarget->AddChild("Follow Target Offset");
    rig.node().Add<FOVmanager>();

    for (const Shot& shot : kCarShots) {
        VirtualCamera& camera = AddShot(rig, shot, playerCar);
        camera.worldOffset = shot.id != CamID::Finish;
        camera.node().SetActive(shot.id == CamID::Side);
    }
    for (const Shot& shot : kChaseShots) AddShot(rig, shot, anchor).yawDamping = kChaseYawDamping;
    AddVirtualCamera(rig, CamID::Garage).blendSeconds = 0;
}

}  // namespace vantorq
