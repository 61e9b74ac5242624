/*
 * Takes the player's car over from PlayerController during a drift race and turns drifting into
 * points. Physics steps move the car along the road and slide it sideways by the finger's distance
 * from where it came down, while the nose lags behind and so opens an angle to the road. Frame
 * updates measure that angle in fixed ticks, which feed the combo time, the score and the canvas.
 * SetActive must hand over control first, since the component disables itself on waking.
 */
#include "race/drift/DriftController.h"

#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/spline/SplineProjector.h"
#include "engine/ui/controls/Slider.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/CurveManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "merge/fever/FeverMode.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/PlayerController.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/powerups/Shield.h"
#include "race/steering/Angles.h"
#include "race/steering/PlayerSteering.h"
#include "race/wheels/WheelsManager.h"
#include "screens/hud/DriftCanvas.h"

namespace vantorq {
namespace {

/// Points are given in ticks of game time, whatever the frame rate.
constexpr float kScoreTick = 1 / 60.f;
/// One less the cosine of the least angle to the road that counts as drifting, about six degrees.
constexpr float kLeastDrift = 0.005f;
// A full combo gives 1 / 0.33 = 3.03, so tier 3 is the highest that drifting alone reaches; tier 4
// is left to the shield and fever.
constexpr float kComboPerTier = 0.33f;
constexpr int kPowerUpTier = 4;
constexpr int kBasePoints = 2;
/// Extra points until this much of the goal is reached.
constexpr float kHelpingHandUntil = 0.33f;
constexpr int kEventPoints = 100;
/// Seconds.
constexpr float kCloseCallCombo = 0.5f;

}  // namespace

void DriftFX::SetActive(bool active) const {
    for (const auto& system : fx) system->SetPlaying(active);
}

void DriftController::Awake() {
    instance = this;
    controller_ = node().Get<PlayerController>();
    SetEnabled(false);
}

// The two controllers swap roles here: whatever is switched on for drifting is switched off in
// PlayerController and its steering, so that only one of them steers. The finger's origin is taken
// anew, or a finger already down would shove the car at once.
void DriftController::SetActive(bool active) {
    isActive = active;
    SetEnabled(active);
    maxScore_ = CalculateMaxScore();
    controller_->isActive = !active;
    controller_->steering->SetActive(!active);
    driftCanvas->SetActiveCanvas(active);
    closeCallDetector->SetActive(active);
    lastMouseX_ = PlayerSteering::GetMouseX();
}

int DriftController::CalculateMaxScore() {
    constexpr int kLeastGoal = 2500, kGoalPerLevel = 200;
    constexpr float kHardestSurcharge = 2.5f;
    // With a multiplier of 0.5 the surcharge is 200 * 2.5 * 0.5 = 250, so level 10 asks for 450 *
    // 10 + 2500 = 7000 points.
    const int surcharge = RoundToInt(kGoalPerLevel * kHardestSurcharge * GetDifficultyMultiplier());
    return (kGoalPerLevel + surcharge) * PreferenceManager::GetFakeLevel() + kLeastGoal;
}

float DriftController::BestPointsPerSecond() {
    const int topTier = ToInt(1 / kComboPerTier);
    // Tier 3 and the base give 5 points a tick, which makes 300 a second at 60 ticks.
    return static_cast<float>(topTier + kBasePoints) / kScoreTick;
}

float DriftController::GetDifficultyMultiplier() {
    return 1 - RaceDifficultyManager::instance->easinessRate;
}

void DriftController::Update() {
    if (!isActive) return;
    if (Input::PointerPressed()) {
        lastMouseX_ = PlayerSteering::GetMouseX();
        controller_->isBraking = false;
    }
    if (Input::PointerReleased()) controller_->isBraking = true;

    // The remainder carries over to the next frame: 0.04 seconds score two ticks and leave about
    // 0.0067.
    for (unscoredTime_ += Time::Delta(); unscoredTime_ >= kScoreTick; unscoredTime_ -= kScoreTick) {
        CalculateScore(Input::PointerHeld());
    }
}

void DriftController::FixedUpdate() {
    if (!isActive) return;
    // The frame of a press has its physics steps before its update, which is where the touch-down is noted.
    const bool steered = Input::PointerHeld() && !Input::PointerPressed();
    // In flight the car slides even without a finger, with a shove of 0, so that its nose keeps
    // turning along the road.
    if (steered || controller_->isFlying) Slide(steered ? PlayerSteering::GetMouseX() - lastMouseX_ : 0);
    // A flight drives itself, and would run away without the drag that it has chosen.
    if (!controller_->isFlying) {
        controller_->MoveOnRoad(controller_->projector->Result().forward, EngineController::kFramePushesPerStep);
    }
    controller_->RenderTrails();
}

// The finger shoves the car sideways, while its nose stays on a line that follows only slowly.
void DriftController::Slide(float finger) {
    // Cleared before the ground check, so physics spin does not fight the rotation set below.
    controller_->rb->SetAngularVelocity({});
    if (!controller_->wheelsManager->IsTouchingGround() && !controller_->isFlying) return;

    const float step = Time::Delta(), speedRate = controller_->SpeedRate();
    const SplineSample road = controller_->projector->Result();
    // A finger 0.1 of the screen away at full speed rate moves the car 0.1 * 60 = 6 units a
    // second.
    const Vec3 position = node().Position() + road.right * (finger * step * swerveSpeed * speedRate);
    node().SetPosition(position);

    // The centre closes on the car's sideways offset by about 0.9 of the gap per second. In a
    // slide to the right it stays to the left of the car, so the nose points left of the road and
    // a drift angle appears.
    driftCenterX_ = Lerp(driftCenterX_, dot(position - road.position, road.right), step * driftCorrectionSpeed);
    const Vec3 aim = road.position + road.right * driftCenterX_ + road.forward * Lerp(1.f, 10.f, speedRate);
    const Vec3 euler = node().Euler();
    node().SetRotation(Slerp(node().Rotation(), FromEuler(euler.x, YawOf(aim - position), euler.z), step * driftSpeed));
}

void DriftController::CalculateScore(bool generate) {
    // Off the road neither the score nor the combo time changes.
    if (driftCanvas->offRoad) return;
    const bool drifting = generate && 1 - dot(controller_->projector->Result().forward, node().Forward()) > kLeastDrift;
    const int tier = CalculateComboTier();

    currentComboDuration_ += drifting ? kScoreTick : -kScoreTick;
    if (drifting) {
        // A tick at tier 2 gives 4 points, or 6 while the bar is within its first third.
        score += tier + kBasePoints;
        if (UIManager::instance->driftProgressFill->Value() <= kHelpingHandUntil) score += kBasePoints;
    }

    driftCanvas->SetAnimation(drifting);
    ShowScore();
    driftCanvas->UpdateComboText(tier);
    // Groups count from 1, so tier 0 stops them all and a higher tier plays just its own.
    for (int group = 1; const DriftFX& effects : driftFX) effects.SetActive(group++ == tier);
}

int DriftController::CalculateComboTier() const {
    return Shield::IsUp() || FeverMode::instance->isInFever ? kPowerUpTier : ToInt(ComboRate() / kComboPerTier);
}

void DriftController::ShowScore() {
    driftCanvas->UpdateScore(score, ComboRate());
}

void DriftController::AddPoint() {
    currentComboDuration_ += kCloseCallCombo;
    score += kEventPoints;
    driftCanvas->PlayCloseCall("CLOSE +100");
    ShowScore();
}

void DriftController::RemovePoint() {
    currentComboDuration_ = 0;
    controller_->carModifier->ActiveBodyScript()->Highlight(kRed, true, CurveType::Bell, 1);
    score -= kEventPoints;
    driftCanvas->WarningText("-100");
    ShowScore();
}

Vec3 DriftController::ClampPosition(Vec3 pos) const {
    const Vec3 road = controller_->projector->Result().position, own = node().Position();
    // The car's present distance widens the reach, so a car already outside can still move back.
    // On a road 10 wide, a car 6 from the middle has a reach of max(4.5, 6) = 6.
    const float reach = std::max(CarConstraint::roadWidth() / 2 - 0.5f, Distance(own, road));
    return Distance(pos, road) <= reach ? pos : own;
}

}  // namespace vantorq
