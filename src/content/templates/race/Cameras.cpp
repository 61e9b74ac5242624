#include "content/templates/race/Cameras.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Canvas.h"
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
    {CamID::Side, {11.3f, 2.4f, 9.2f}, {0, 0.74f, 0.1f}, kAboveBoard},
    {CamID::Far, {7, 14, -26}, {0, 0, 8}},
    {CamID::Start, {-4, 1.6f, -8}, {0, 1, 4}},
    {CamID::Cinematic, {-6, 1, 7}, {0, 0.9f, 0}},
    {CamID::Exhaust, {1.8f, 0.9f, -6}, {0, 0.5f, -2}},
    {CamID::ChallengerRace, {0.5f, 9.5f, -20}, {-1.5f, 0.7f, 0}, 11.5f},
    {CamID::Finish, {4.5f, 6.5f, -13}, {0, 1, 4}, 0, 0.8f},
    {CamID::Onboarding, {6.6f, 3, 8.2f}, {0, 0.7f, 0.1f}, kAboveBoard},
    {CamID::OnboardingAlt, {-6.6f, 3, 8.2f}, {0, 0.7f, 0.1f}, kAboveBoard},
    {CamID::Rear, {5.5f, 3.4f, -9.5f}, {0, 0.7f, 0}, kAboveBoard},
};

/// These follow the chase anchor, which runs ahead of the car.
constexpr Shot kChaseShots[] = {
    // Far enough back to keep the car in sight against a barrier, even before speed has widened the lens.
    {CamID::Race, {0, 6.9f, -20.3f}, {0, 1.5f, 5}, 0, 1.4f},
    {CamID::Drift, {0, 8, -18}, {0, 0.5f, 4}},
    {CamID::Flight, {0, 5, -20}, {0, 0, 6}},
};

/// A tall screen has more room above the board: the car comes nearer and lower, under more of its world.
class TallScreenFraming : public Component {
    static constexpr float kTallest = 2520, kTallDistance = 0.86f, kTallLift = 0.4f;

    void Awake() override {
        camera_ = node().Get<VirtualCamera>();
        offset_ = camera_->followOffset;
    }
    void Update() override {
        const float tall = InverseLerp(Canvas::kReferenceSize.y, kTallest, Screen::Height() / Canvas::ScaleFactor());
        camera_->followOffset = offset_ * Lerp(1.f, kTallDistance, tall);
        camera_->aimTilt.x = kAboveBoard * Lerp(1.f, kTallLift, tall);
    }

    Ref<VirtualCamera> camera_;
    Vec3 offset_{};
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
    // The road's small things come into view a stretch ahead of the car: they fade in rather than pop.
    camera.cullFade = 20;
    lens.Add<CameraBrain>();
    lens.Add<AudioListener>();

    auto& rig = root.Add<CamManager>();
    rig.mainCam = camera;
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
        if (shot.id == CamID::Side) camera.node().Add<TallScreenFraming>();
        camera.node().SetActive(shot.id == CamID::Side);
    }
    for (const Shot& shot : kChaseShots) AddShot(rig, shot, anchor).yawDamping = kChaseYawDamping;
    AddVirtualCamera(rig, CamID::Garage).blendSeconds = 0;
}

}  // namespace vantorq
