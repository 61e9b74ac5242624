#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "race/camera/CamID.h"

namespace vantorq {

class Camera;
class PlayerController;
class VirtualCamera;

struct CameraData {
    CamID ID = CamID::Front;
    Ref<VirtualCamera> vCam;
};

/// Owns a scene's virtual cameras, of which one is active at a time: switches, widens and shakes them.
class CamManager : public Component {
public:
    static inline Ref<CamManager> instance;
    static constexpr float defYawDamping = 2;

    Ref<Camera> mainCam;
    Ref<Camera> mergeCam;
    std::vector<CameraData> cameras;
    /// How far away the road layers (Layers::kRoadLayers) are still drawn.
    float chunkRenderDistance = 70;
    /// Degrees of view for each unit a second.
    float fovMultiplier = 0.05f;
    /// Runs along the middle of the road, `followOffsetZ` ahead of the player's car. A scene without a race has none.
    Ref<Node> followTarget;
    /// Its child, as far to the side as the car is.
    Ref<Node> followTargetOffset;
    float followOffsetZ = 6;
    CamID currentID = CamID::Front;

    void SwitchCam(CamID id, float delay = 0);
    void SwitchToRaceCam() { SwitchCam(CamID::Race); }
    VirtualCamera* GetCam() const;
    /// The active camera follows and looks at that node.
    void SetTarget(Node& target);
    void SetFOV(float velocity, float maxFovMultiplier);
    /// 0 returns to the default.
    void SetYawDamping(float damping);
    /// The race spline has a new shape.
    void MeasureSpline();

    /// Without a positive frequency, the harder the shake the faster it is.
    void PlayCamShake(float duration, float magnitude, float frequency = -1);
    /// A steady rumble until it is switched off.
    void SetNitroShake(bool activate, float amp, float freq);
    /// Swells over `time` and ebbs as long.
    Routine ExperimentalShake(float time, float shakePow, float delay);
    void TumbleShake();

private:
    void Awake() override;
    void Start() override { MeasureSpline(); }
    void Update() override;

    void SetUpCullDistances();
    void Adopt(const CameraData& camera);
    void RaiseWithPitch(const PlayerController& car);
    void MoveFollowTarget(const PlayerController& car);
    Routine Shake(float duration, float magnitude, float frequency);
    void EndShake();
    void SetNoise(float amplitude, float frequency);

    Ref<VirtualCamera> active_;
    Vec3 defaultOffset_{};
    float baseAmp_ = 0;
    float baseFreq_ = 0;
    float splineLength_ = 0;
    RoutineHandle shakeAction_;
};

}  // namespace vantorq
