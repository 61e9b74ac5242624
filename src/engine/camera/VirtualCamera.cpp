/*
 * Turns a followed node, an aim target and noise into one camera view. Film places the camera
 * first, then aims from that place, then adds tilt and shake in the camera's own axes. The
 * smoothed yaw and the noise clock carry over between calls, so each call moves them on.
 */
#include "engine/camera/VirtualCamera.h"

#include <glm/gtc/noise.hpp>

namespace vantorq {
namespace {

/// Degrees of pitch, yaw and roll at an amplitude of 1.
constexpr Vec3 kShakeReach{0.5f, 0.3f, 0.35f};
/// Swings a second at a frequency of 1.
constexpr float kShakeRate = 9;
/// A lag has shrunk to a hundredth after this many time constants.
constexpr float kTimeConstantsToSettle = 4.6f;

}  // namespace

VirtualCamera* VirtualCamera::Live() {
    const auto& cameras = ActiveList<VirtualCamera>::All();
    return cameras.empty() ? nullptr : cameras.back();
}

void VirtualCamera::OnEnable() {
    ActiveList<VirtualCamera>::Add(*this);
    // The next followed yaw is taken at once, with no swing from where the camera was left.
    settled_ = false;
}

void VirtualCamera::OnDisable() {
    ActiveList<VirtualCamera>::Remove(*this);
}

VirtualCamera::View VirtualCamera::Film(float seconds) {
    View view{node().Position(), node().Rotation(), fieldOfView};
    Quat heading = kNoRotation;
    if (follow) {
        const Node::Pose target = follow->DrawPose();
        if (!worldOffset) heading = SwingAfter(target.rotation, seconds);
        view.position = target.position + heading * followOffset;
    }
    if (lookAt) view.rotation = LookRotation(lookAt->DrawPose().position + heading * lookOffset - view.position);
    view.rotation = view.rotation * FromEuler(aimTilt + Shake(seconds));
    return view;
}

Quat VirtualCamera::SwingAfter(Quat target, float seconds) {
    const bool lags = settled_ && yawDamping > 0;
    // After `yawDamping` seconds 1 - exp(-4.6) = 0.99 of the turn is done, however many frames
    // that took.
    yaw_ = LerpAngle(yaw_, ToEuler(target).y, lags ? 1 - std::exp(-kTimeConstantsToSettle * seconds / yawDamping) : 1);
    settled_ = true;
    return AngleAxis(yaw_, kUp);
}

Vec3 VirtualCamera::Shake(float seconds) {
    if (noiseAmplitude == 0) return Vec3(0);
    noiseTime_ += seconds * noiseFrequency * kShakeRate;
    // Perlin noise is zero at whole-number points, so each channel reads its own row halfway
    // between.
    const auto channel = [this](float row) { return glm::perlin(Vec2(noiseTime_, row)); };
    return Vec3(channel(0.5f), channel(7.5f), channel(19.5f)) * kShakeReach * noiseAmplitude;
}

}  // namespace vantorq
