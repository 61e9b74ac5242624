/*
 * Turns the car toward the pitch and roll that the road allows, and returns it to a reset point
 * when asked. The ranges are relative to the road under the car, so each physics step shifts them
 * by the road's angles before clamping. Yaw is left alone here: its range is only narrowed and
 * published for others to read. For a reset, ResetPointRadar chooses the target and ResetPosition
 * then moves the car there.
 */
#include "race/drive/CarConstraint.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/spline/SplineProjector.h"
#include "frame/flow/Main.h"
#include "frame/shared/CurveManager.h"
#include "merge/car/CarModifier.h"
#include "race/ai/AIController.h"
#include "race/drive/PlayerController.h"
#include "race/steering/Angles.h"
#include "track/road/SoftResetPoint.h"

namespace vantorq {
namespace {

ClampValues Shifted(ClampValues range, float by) {
    return {range.minValue + by, range.maxValue + by};
}

bool Holds(ClampValues range, float value) {
    return value >= range.minValue && value <= range.maxValue;
}

}  // namespace

void CarConstraint::Awake() {
    // The ranges as they stand on waking become the defaults that SetClampValue falls back to, so
    // changing them directly later does not alter those defaults.
    controller_ = node().Get<EngineController>();
    defaultClampX_ = clamp_rotX;
    defaultClampY_ = dynamicClamp_rotY = clamp_rotY;
    defaultClampZ_ = clamp_rotZ;
}

void CarConstraint::FixedUpdate() {
    if (roadLimitsActive) ClampRoadLimits();
    if (!IsTumbling()) ClampRotation();
}

float CarConstraint::roadWidth() {
    return Main::instance->roadRange.maxX * 2;
}

void CarConstraint::SetClampValue(std::optional<ClampValues> x, std::optional<ClampValues> y,
                                  std::optional<ClampValues> z) {
    clamp_rotX = x.value_or(defaultClampX_);
    clamp_rotY = y.value_or(defaultClampY_);
    clamp_rotZ = z.value_or(defaultClampZ_);
}

bool CarConstraint::IsTumbling() const {
    return controller_->IsPlayer() && static_cast<const PlayerController&>(*controller_).tumble;
}

Vec3 CarConstraint::RoadAngles() const {
    // Angles must be signed before the ranges are added: a road pitch of 350 becomes -10, and
    // -5..5 around it becomes -15..-5.
    return ConvertToNegative(ToEuler(controller_->projector->Result().Rotation()));
}

void CarConstraint::ClampRotation() {
    constexpr float kRivalRate = 3, kRateAtRest = 7, kRateAtSpeed = 1, kFullSpeed = 45;
    const Vec3 road = RoadAngles();
    const Vec3 own = node().Euler();
    // The car's own yaw goes in unchanged, so the correction below does not steer it.
    const Quat allowed = FromEuler(HardClampAngle(own.x, Shifted(clamp_rotX, road.x)), own.y,
                                   HardClampAngle(own.z, Shifted(clamp_rotZ, road.z)));

    float rate = kRivalRate;
    if (controller_->IsPlayer()) {
        const Curve& easing = CurveManager::GetCurve(CurveType::Exponential);
        rate = Lerp(kRateAtRest, kRateAtSpeed, easing.Evaluate(Clamp01(controller_->Speed() / kFullSpeed)));
    }
    // Zero counts as forced too and stops the correction altogether; only a negative value leaves
    // the usual rate in place.
    if (forcedConstraintSpeed >= 0) rate = forcedConstraintSpeed;
    // Just a share of the gap is closed per step: a rival at rate 3 with a step of 0.02 closes 6
    // percent.
    node().SetRotation(Slerp(node().Rotation(), allowed, rate * Time::Delta()));

    RigidBody& body = *controller_->rb;
    // At a deltaJump of about 5 and a step of 0.02, a tenth of the spin goes each step; at 0 the
    // spin is untouched.
    deltaJump = Clamp(deltaJump - Time::Delta(), 0, 100);
    body.SetAngularVelocity(Lerp(body.AngularVelocity(), Vec3(0), deltaJump * Time::Delta()));
}

// The farther the car is from the middle of the road, the less it may turn away from it.
void CarConstraint::ClampRoadLimits() {
    const Spline* track = controller_->projector->GetSpline();
    const Vec3 position = node().Position();
    // Before the track's start, or without an active track, the yaw range keeps its last value.
    if (!track || !track->node().IsActiveInHierarchy() || position.z <= track->node().Position().z) return;

    constexpr float kWidthsPerStray = 1.65f;
    const Vec3 middle = controller_->projector->Result().position;
    // On a road 10 wide the room runs out 10 / 1.65 = 6.06 from the middle, so at 3.03 half of it
    // is left.
    const float room = 1 - Clamp01(Ratio(GetSurfaceDistance(position, middle), roadWidth() / kWidthsPerStray));
    // Starts from the full range each time, or the narrowing would pile up step after step. With
    // the middle on the car's left and room 0.5, -45..45 becomes -45..22.5.
    dynamicClamp_rotY = clamp_rotY;
    (node().InverseTransformPoint(middle).x < 0 ? dynamicClamp_rotY.maxValue : dynamicClamp_rotY.minValue) *= room;
}

void CarConstraint::AssignResetPoints(const std::vector<Ref<SoftResetPoint>>& points) {
    resetPoints_.insert(resetPoints_.end(), points.begin(), points.end());
    if (!resetPoints_.empty()) targetResetPoint_ = resetPoints_.front();
}

void CarConstraint::ResetPointRadar() {
    if (resetPosActive) return;
    std::erase_if(resetPoints_, [](const auto& point) { return !point; });

    const double progress = controller_->Progress();
    // Takes the first point ahead, which relies on the points being listed in their order along
    // the road.
    const auto ahead =
        std::ranges::find_if(resetPoints_, [&](const auto& point) { return point->projector->Percent() > progress; });
    if (ahead == resetPoints_.end()) return;

    // With points at 0.1, 0.3 and 0.5 and progress 0.35, the first ahead has index 2, so index 1
    // is chosen. Before the first point the index stays at 0.
    const auto index = std::max<ptrdiff_t>(ahead - resetPoints_.begin() - 1, 0);
    Log::Info("Index : {}", index);
    targetResetPoint_ = resetPoints_[index];
}

void CarConstraint::ResetPosition() {
    // Cleared even when there is no target, so that a later reset can still be requested.
    resetPosActive = false;
    if (!targetResetPoint_) return;
    ++resetCount_;

    if (auto* rival = node().Get<AIController>()) rival->ToAlphaMode();
    // Drive and momentum are dropped before the move, or the car would leave the reset point at
    // its old speed and spin.
    controller_->currentAcceleration = 0;
    controller_->rb->SetVelocity({});
    controller_->rb->SetAngularVelocity({});

    const SplineSample place = targetResetPoint_->projector->Result();
    node().SetPosition(place.position);
    node().SetRotation(place.Rotation());
}

void CarConstraint::RotateReset() {
    node().SetRotation(kNoRotation);
    if (auto* build = node().GetInChildren<CarModifier>()) build->node().SetLocalRotation(kNoRotation);
}

void CarConstraint::ClampRotation2() {
    // A running recovery is left to finish, so two of them do not turn the car at once.
    if (IsTumbling() || recovery_.IsRunning()) return;
    constexpr float kSlack = 3;
    const Vec3 road = RoadAngles();
    const Vec3 own = ConvertToNegative(node().Euler());
    const ClampValues pitch = Shifted(clamp_rotX, road.x).Multiply(kSlack);
    const ClampValues roll = Shifted(clamp_rotZ, road.z).Multiply(kSlack);

    Log::Info("need to lerp maybe?");
    if (!Holds(pitch, own.x)) {
        Log::Info("x is bigger than max or lower than min, x : {}, minX : {}, maxX : {}", own.x, pitch.minValue,
                  pitch.maxValue);
    }
    if (!Holds(pitch, own.x) || !Holds(roll, own.z)) recovery_ = StartRoutine(Recover());
}

Routine CarConstraint::Recover() {
    constexpr float kDuration = 0.5f;
    for (float elapsed = 0; elapsed < kDuration; elapsed += Time::Delta()) {
        // The share grows from 0 toward 1, so the turn starts gently, and the road's rotation is
        // read anew each frame as the car moves on.
        node().SetRotation(Slerp(node().Rotation(), controller_->projector->Result().Rotation(), elapsed / kDuration));
        co_await NextFrame();
    }
}

}  // namespace vantorq
