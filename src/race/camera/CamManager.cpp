/*
 * Keeps track of the active virtual camera and drives its offset, field of view and noise. Awake
 * and SwitchCam both go through Adopt, which records the camera's resting values; the pitch lift
 * builds on them and a shake returns to them. Update also moves the follow target along the road,
 * using the length that MeasureSpline stored, so that has to be measured again when the spline
 * changes.
 */
#include "race/camera/CamManager.h"

#include "engine/animation/Tween.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/spline/SplineProjector.h"
#include "frame/flow/Main.h"
#include "frame/shared/Layers.h"
#include "race/drive/PlayerController.h"

namespace vantorq {
namespace {

constexpr float kRestingFov = 55;
constexpr float kNarrowestFov = 50;
constexpr float kWidestFov = 85;
/// Speed widens the view this much more in a race than on the merge screen.
constexpr float kRaceFovGain = 3;
/// Per second, for the field of view and the follow offset.
constexpr float kEaseRate = 3;

/// Null in a scene without a race.
const PlayerController* FindPlayerCar() {
    return Main::instance ? Main::instance->playerController.Get() : nullptr;
}

}  // namespace

void CamManager::Awake() {
    instance = this;
    // A camera that the scene starts with switched on is taken over without a call to SwitchCam.
    // If several are on, the last in the list becomes the active one.
    for (const CameraData& camera : cameras) {
        if (camera.vCam->node().IsActive()) Adopt(camera);
    }
    SetUpCullDistances();
}

void CamManager::SetUpCullDistances() {
    for (const Layer layer : Layers::kRoadLayers)
        mainCam->cullDistances[static_cast<size_t>(layer)] = chunkRenderDistance;
}

VirtualCamera* CamManager::GetCam() const {
    return active_;
}

void CamManager::SwitchCam(CamID id, float delay) {
    Log::Info("curret ID : {} id : {}", EnumName(currentID), EnumName(id));
    if (delay > 0) {
        // Nothing here cancels a waiting switch: it takes effect when its time is up, even if
        // another was made meanwhile.
        After(delay, [this, id] { SwitchCam(id); });
        return;
    }
    // Or the camera that is left would still be shaking when it is next used, and take that for its rest.
    if (shakeAction_.IsRunning()) EndShake();
    for (const CameraData& camera : cameras) {
        camera.vCam->node().SetActive(camera.ID == id);
        if (camera.ID == id) Adopt(camera);
    }
}

// Whatever the camera holds at this moment counts as its rest, so any shake has to be over before
// this is called.
void CamManager::Adopt(const CameraData& camera) {
    currentID = camera.ID;
    active_ = camera.vCam;
    defaultOffset_ = active_->followOffset;
    baseAmp_ = active_->noiseAmplitude;
    baseFreq_ = active_->noiseFrequency;
}

void CamManager::SetTarget(Node& target) {
    active_->follow = active_->lookAt = target;
}

void CamManager::SetYawDamping(float damping) {
    active_->yawDamping = damping == 0 ? defYawDamping : damping;
}

void CamManager::SetFOV(float velocity, float maxFovMultiplier) {
    if (currentID == CamID::Garage) return;
    const float gain = (Main::instance->Race ? kRaceFovGain : 1) * fovMultiplier;
    // In a race, with the default fovMultiplier and a factor of 1, a velocity of 100 gives 3 *
    // 0.05 * 100 + 55 = 70 degrees, and 200 reaches the limit of 85.
    const float target = Clamp(gain * velocity * maxFovMultiplier + kRestingFov, kNarrowestFov, kWidestFov);
    // At 60 frames a second this closes a twentieth of the gap each frame.
    active_->fieldOfView = Lerp(active_->fieldOfView, target, Time::Delta() * kEaseRate);
}

void CamManager::PlayCamShake(float duration, float magnitude, float frequency) {
    if (!active_) return;
    // A shake can replace one that is still running without restoring the noise first, because the
    // resting values are kept in baseAmp_ and baseFreq_ and are not read from the shaking camera.
    shakeAction_.Stop();
    shakeAction_ = StartRoutine(Shake(duration, magnitude, frequency > 0 ? frequency : magnitude / 2));
}

Routine CamManager::Shake(float duration, float magnitude, float frequency) {
    active_->noiseFrequency = frequency;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // Fades in a straight line: a magnitude of 2 over 0.5 s is down to 1 after 0.25 s. A
        // duration of 0 skips the loop, so it is never divided by.
        active_->noiseAmplitude = magnitude * (1 - elapsed / duration);
        co_await NextFrame();
    }
    SetNoise(baseAmp_, baseFreq_);
}

void CamManager::EndShake() {
    shakeAction_.Stop();
    SetNoise(baseAmp_, baseFreq_);
}

void CamManager::SetNoise(float amplitude, float frequency) {
    active_->noiseAmplitude = amplitude;
    active_->noiseFrequency = frequency;
}

void CamManager::SetNitroShake(bool activate, float amp, float freq) {
    // Otherwise a shake still running would overwrite the rumble on the next frame.
    shakeAction_.Stop();
    SetNoise(activate ? amp : 0, activate ? freq : 0);
}

Routine CamManager::ExperimentalShake(float time, float shakePow, float delay) {
    co_await Seconds(delay);
    // Held from here on, so that the swell and the ebb act on the same camera even if another
    // becomes active in between.
    VirtualCamera* camera = active_;
    const auto set = [camera](float amplitude) { camera->noiseAmplitude = amplitude; };
    Tween::Value(*camera, camera->noiseAmplitude, shakePow, time, set).OnComplete([=] {
        Tween::Value(*camera, shakePow, 0, time, set);
    });
}

void CamManager::TumbleShake() {
    Log::Info("Shake");
}

void CamManager::MeasureSpline() {
    const PlayerController* car = FindPlayerCar();
    if (const Spline* track = car ? car->projector->GetSpline() : nullptr) splineLength_ = track->Length();
}

void CamManager::Update() {
    const PlayerController* car = FindPlayerCar();
    if (!car) return;
    if (currentID == CamID::Race || currentID == CamID::Drift) RaiseWithPitch(*car);
    if (followTarget) MoveFollowTarget(*car);
}

// Going downhill, the crest behind the car would come between it and the camera.
void CamManager::RaiseWithPitch(const PlayerController& car) {
    // A pitch of 15 lifts the camera by 5. Uphill the pitch is negative and the offset stays at
    // its rest.
    const Vec3 raised = defaultOffset_ + kUp * std::max(0.f, car.GetRot().x / 3);
    active_->followOffset = Lerp(active_->followOffset, raised, Time::Delta() * kEaseRate);
}

void CamManager::MoveFollowTarget(const PlayerController& car) {
    const Spline* track = car.projector->GetSpline();
    if (!track) return;
    const SplineSample beside = car.projector->Result();
    // Positions on the spline are shares of its length: 6 units ahead on a track of 600 adds 0.01.
    const SplineSample ahead = track->Evaluate(beside.percent + Ratio(followOffsetZ, splineLength_));
    followTarget->SetPosition(ahead.position);
    followTarget->SetForward(ahead.forward);
    if (beside.percent > 0) {
        // The distance from the road's middle measured along the road's own right, so it holds in
        // bends too; negative on the left.
        followTargetOffset->SetLocalPosition({dot(car.node().Position() - beside.position, beside.right), 0, 0});
    }
}

}  // namespace vantorq
