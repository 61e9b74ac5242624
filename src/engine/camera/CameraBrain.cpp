/*
 * Shows the live virtual camera's view through this node and its Camera. When the live camera
 * changes, the view last shown is kept relative to an anchor and mixed into the new camera's
 * moving view until the blend time runs out.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/animation/Ease.h"
#include "engine/render/Camera.h"

namespace vantorq {
namespace {

/// Goes round the vertical axis rather than through it, so that a blend never passes through its subject.
Vec3 Orbit(Vec3 from, Vec3 to, float t) {
    // Halfway from (0, 0, 10) to (10, 0, 0) the bearing is 45 degrees and the reach still 10,
    // where a straight line would come within 7.1.
    const auto bearing = [](Vec3 v) { return Degrees(std::atan2(v.x, v.z)); };
    const auto reach = [](Vec3 v) { return Length(Vec2(v.x, v.z)); };
    return AngleAxis(LerpAngle(bearing(from), bearing(to), t), kUp) *
           Vec3(0, Lerp(from.y, to.y, t), Lerp(reach(from), reach(to), t));
}

/// Angle by angle, which keeps the horizon level.
Quat Pan(Quat from, Quat to, float t) {
    const Vec3 a = ToEuler(from), b = ToEuler(to);
    return FromEuler(LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t));
}

}  // namespace

void CameraBrain::LateUpdate() {
    VirtualCamera* next = VirtualCamera::Live();
    if (!next) return;
    if (next != live_) BeginBlend(*next);

    shown_ = live_->Film(Time::Delta());
    blendLeft_ = std::max(0.f, blendLeft_ - Time::Delta());
    // With blendSeconds at 0 no blend starts, so the division below is not reached.
    if (IsBlending()) {
        const float t = Eased(Ease::InOutSine, 1 - blendLeft_ / live_->blendSeconds);
        const Vec3 anchor = Anchor();
        shown_ = {anchor + Orbit(blendFrom_.position, shown_.position - anchor, t),
                  Pan(blendFrom_.rotation, shown_.rotation, t), Lerp(blendFrom_.fieldOfView, shown_.fieldOfView, t)};
    }

    node().SetPosition(shown_.position);
    node().SetRotation(shown_.rotation);
    node().Get<Camera>()->fieldOfView = shown_.fieldOfView;
}

void CameraBrain::BeginBlend(VirtualCamera& next) {
    blendLeft_ = live_ ? next.blendSeconds : 0;
    subject_ = live_ && live_->follow && next.follow ? live_->follow : next.follow;
    // Must come after the old camera's target is read and before Anchor, which falls back on the
    // new camera's position.
    live_ = next;
    blendFrom_ = shown_;
    blendFrom_.position -= Anchor();
}

Vec3 CameraBrain::Anchor() const {
    return subject_ ? subject_->DrawPose().position : live_->node().Position();
}

}  // namespace vantorq
