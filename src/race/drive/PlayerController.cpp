/*
 * Takes the player's car from idling through the glide to the start line into the race, with its
 * landings and tumbles. Each physics step pulls the car to the road and refreshes the slope speed
 * before it drives, so the push uses the slope of the same step. PrepareForStart switches driving
 * off for the glide and SetRaceMode switches it on. Landing and tumbling run as routines and
 * tweens beside the physics step, and watch or change the body's drag and rotation locks.
 */
#include "race/drive/PlayerController.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePositioner.h"
#include "engine/spline/SplineProjector.h"
#include "frame/audio/MusicManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/effects/FXManager.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/CurveManager.h"
#include "frame/shared/LaunchOptions.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "merge/board/MergeBoard.h"
#include "merge/car/CarAnimator.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "merge/fever/FeverMode.h"
#include "merge/hud/MergeUI.h"
#include "race/camera/CamManager.h"
#include "race/contacts/TrackTriggers.h"
#include "race/drift/DriftManager.h"
#include "race/drive/WinParticleController.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RankManager.h"
#include "race/powerups/Shield.h"
#include "race/steering/Angles.h"
#include "race/steering/PlayerSteering.h"
#include "race/wheels/WheelsManager.h"
#include "screens/hud/PlayerDragCanvas.h"
#include "screens/start/TapToStartPanel.h"
#include "track/level/LevelManager.h"
#include "track/road/ChunkGenerator.h"
#include "track/road/TrackGenerator.h"

namespace vantorq {
namespace {

constexpr int kRearLeftWheel = 2;
constexpr int kRearRightWheel = 3;
/// A degree downhill adds the car's mass over this to the speed sum.
constexpr float kMassPerSlopeSpeed = 300;
/// Nearer than this the car counts as on the road.
constexpr float kRoadContact = 0.05f;
constexpr float kGlideWheelSpin = 30;
constexpr float kFeverAccelerationFactor = 4;
constexpr float kShieldMassFactor = 10;

// The chunks are laid before the spline is connected, and the camera measures it last. A drift
// race takes precedence over a loop level.
void BuildRaceRoad() {
    ChunkGenerator& roads = *ChunkGenerator::instance;
    if (RaceManager::instance->isRaceDrift) {
        roads.CreateDriftChunk();
        DriftManager::instance->FitGoalToCar();
    } else if (LevelManager::instance->GetCurrentLevelData().isLoopLevel) {
        roads.CreateLoopLevelRoadChunk();
    } else {
        roads.CreateRoadChunk();
    }
    TrackGenerator::instance->ConnectSpline();
    CamManager::instance->MeasureSpline();
}

void OpenStartPanel() {
    RaceManager::instance->raceReady = true;
    UIManager::instance->tapToStartPanel->SetActive(true);
    TapToStartPanel::instance->SetActive(true);
    FeverMode::instance->wind_regular->SetActive(false);
    Shield::Instance->IgnoreCollisions();
}

}  // namespace

void PlayerController::Start() {
    defaultMass_ = rb->Mass();
}

void PlayerController::Update() {
    if (!LaunchOptions::Current().developerTools || !Input::KeyPressed("R")) return;
    node().SetLocalPosition(resetPos);
    node().SetForward(projector->Result().forward);
}

void PlayerController::FixedUpdate() {
    ArtificialGravity();
    DynamicVelocity();
    if (IdleRotActive) IdleWheelOP();
    if (isActive) {
        MoveOnRoad(node().Forward());
        RenderTrails();
    }
    SpinTires(Speed() * 2);
    UIManager::instance->SetProgress(Progress(), -1);
}

// The short ray ends the pull once the road is within reach. Otherwise the nearest thing below,
// cars and triggers aside, must be road, so an obstacle in between stops the pull. The velocity
// added grows with the gap: 4 units away at a multiplier of 1 adds 4 units a second in each step.
void PlayerController::ArtificialGravity() {
    if (!artificialGravity) return;
    const Vec3 position = node().Position(), down = -node().Up();
    if (Physics::Raycast(position, down, kRoadContact, Layers::kChunk)) return;

    const auto road = Physics::Raycast(position, down, Physics::kUnlimited, ~LayerMask(Layers::kCar), Triggers::Ignore);
    if (road && road->node().HasTag(Tags::kChunkRoad)) {
        rb->AddForce((road->point - position) * artificialGravityMultiplier, ForceMode::VelocityChange);
    }
}

void PlayerController::DynamicVelocity() {
    // Euler angles may come as 350 for a nose raised by 10 degrees; the conversion makes that -10,
    // so that a climb isn't taken for a steep descent.
    const float pitch = ConvertToNegative(node().Euler().x);
    // At a mass of 1500, 10 degrees downhill add 10 * (1500 / 300) = 50 to the speed sum.
    // ShieldMass multiplies the mass by 10, and so this share too.
    if (pitch >= 0) angleSpeed = pitch * (rb->Mass() / kMassPerSlopeSpeed);
}

void PlayerController::UpdateModSpeed(float totalModLevel) {
    EngineController::UpdateModSpeed(totalModLevel);
    MoneyManager::instance->UpdateEarnRate(modSpeed);
}

void PlayerController::SetFeverMultipliers(float nitro, float fovMultiplier, bool quadrupleAcceleration) {
    // A quarter of the base and part speed at the moment of the call: 100 and 20 give 30. Later
    // upgrades don't change it until this is called again.
    nitroSpeed = nitro > 0 ? CalculateNitroSpeed() : 0;
    feverFovMultiplier = fovMultiplier;
    accelerationFactor_ = quadrupleAcceleration ? kFeverAccelerationFactor : 1;
}

void PlayerController::SetBoostMultiplier(bool activate, float extraMP) {
    // With 120 of base and part speed, an `extraMP` of 2 gives 30 * 2 = 60 here and an added rate
    // of 3 below.
    boostSpeed = activate ? CalculateNitroSpeed() * extraMP : 0;
    boostedAccelerationRate = activate ? extraMP + 1 : 1;
}

// Works from the mass recorded in Start, so switching on twice still gives ten times the mass, not
// a hundred. It must not run before Start.
void PlayerController::ShieldMass(bool heavy) {
    rb->SetMass(heavy ? defaultMass_ * kShieldMassFactor : defaultMass_);
}

void PlayerController::SetRigidbodyConstraints(bool constrain) {
    rb->SetLocks(constrain ? Lock::PositionX | Lock::RotationY | Lock::RotationZ : Lock::RotationY);
}

// Height and pitch stay free, so the standing car can still rise, sink and nod.
void PlayerController::SetFakeRigidbodyConstraints() {
    rb->SetLocks(Lock::PositionX | Lock::PositionZ | Lock::RotationY | Lock::RotationZ);
}

void PlayerController::SetTumbleRigidbodyConstraints() {
    rb->SetLocks(Lock::Rotation);
}

void PlayerController::SetRaceMode(bool active) {
    EngineController::SetRaceMode(active);
    if (active && RaceManager::instance->isRaceDrift) CamManager::instance->SwitchCam(CamID::Drift);
    isActive = active;
    isBraking = false;
    allowFovUpdate = true;
    CarAnimator::instance->Terminate();
    // The lane lock returns when race mode ends, except after a completed level, where the car
    // stays free to move sideways.
    SetRigidbodyConstraints(!active && !Main::instance->isLevelCompleted);
    steering->SetActive(active);
    RankManager::instance->SetActivePlayerRank(true);
}

void PlayerController::PrepareForStart(float duration) {
    FeverMode::instance->SetAllowInput(false, true);
    FeverMode::instance->targetFill = 0;
    CarAnimator::instance->Terminate();
    MergeBoard::instance->SetVisibility(false);
    MergeUI::instance->SetCanvas(false);
    if (statsCanvas) statsCanvas->SetActive(false);
    if (MusicManager::instance) MusicManager::instance->SetVolume(0.5f);

    // Braking makes IdleSpeed return 0, and clearing the velocity leaves the glide alone to move
    // the car.
    isBraking = true;
    isActive = false;
    rb->SetVelocity({});
    StartRoutine(MoveCarToStartLine(duration));

    CarBody& body = *carModifier->ActiveBodyScript();
    body.PrepareTailLight();
    body.SetTailLight(true);
}

// The glide waits for the grid, then builds the road. A drift race can read its starting point
// only after that, and keeps the car's own height. Halfway through the duration the wheels spin at
// 0.5 * 30 = 15.
Routine PlayerController::MoveCarToStartLine(float duration) {
    const bool drift = RaceManager::instance->isRaceDrift;
    const Curve pace = CurveManager::GetCurve(drift ? CurveType::Linear : CurveType::Logarithmic);
    const Vec3 from = node().Position();
    Vec3 to(from.x, from.y, TrackGenerator::instance->playerPoint->node().Position().z);
    co_await Seconds(0.1f);
    while (!LevelManager::instance->IsGridReady()) co_await NextFrame();

    BuildRaceRoad();
    if (drift) {
        to = TrackGenerator::instance->trackComputer->Point(0);
        to.y = node().Position().y;
    }
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        node().SetPosition(Lerp(from, to, pace.Evaluate(elapsed / duration)));
        SpinTires(elapsed / duration * kGlideWheelSpin);
        co_await NextFrame();
    }
    // The loop ends without drawing the last point, so the car is set exactly on the line. With a
    // duration of 0 this is the whole move.
    node().SetPosition(to);
    OpenStartPanel();
}

// Called on each airborne step; the running check keeps it to one wait, and so one landing effect,
// per flight.
void PlayerController::PrepareForLanding() {
    if (RaceManager::instance->hasRaceStarted && !waitForLandingAction_.IsRunning()) {
        waitForLandingAction_ = StartRoutine(WaitForLanding());
    }
}

Routine PlayerController::WaitForLanding() {
    float airTime = 0;
    // The exact comparison works because MoveOnRoad copies `drag_air` itself into the body. After
    // 0.4 seconds in the air the camera shakes at 0.2 and 4 without a sound; after 0.8 it shakes
    // at 0.4 and 8, with sound and effect. Anything over a second counts as one.
    for (; rb->drag == drag_air; airTime += Time::Delta()) co_await NextFrame();

    const float severity = Clamp01(airTime);
    CamManager::instance->PlayCamShake(severity * 0.5f, severity * 10);
    if (severity > 0.5f) {
        SoundManager::Play(SoundFX::CarHit, severity * 0.5f);
        FXManager::PlayFX(FX::HitFX, node().Position(), 0.5f);
    }
}

// The body's rotation is locked while `carParent` alone is flipped, so the spin on show doesn't
// turn the physics body. A count of 2 turns it through 720 degrees; only whole counts end upright.
void PlayerController::Tumble(const TumbleTrigger& trigger) {
    rb->AddForce(trigger.tumbleForce, ForceMode::VelocityChange);
    tumble = true;
    SetTumbleRigidbodyConstraints();
    StartRoutine(TumbleEffectSpawner());

    // Set outright rather than added, so that a tumble that begins during another still ends upright.
    tumbling_.Stop();
    const auto flip = [this](float pitch) { carParent->SetLocalEuler({pitch, 0, 0}); };
    tumbling_ = Tween::Value(*this, 0, trigger.tumbleCount * 360.f, trigger.tumbleTime, flip)
                    .SetEase(Ease::Linear)
                    .SetDelay(trigger.tumbleDelay)
                    .OnComplete([this] { EndTumble(); });
}

// Levels pitch and roll but keeps the heading. The rotation locks must be loosened before the
// torque, or it could not tip the car.
void PlayerController::EndTumble() {
    Tween::Rotate(node(), {0, GetRot().y, 0}, 0.2f).SetEase(Ease::Linear);
    tumble = false;
    SetRigidbodyConstraints(false);
    rb->AddTorque(kRight / 5.f, ForceMode::VelocityChange);
}

// The ray follows the flipping `carParent`, so the burst waits until the car's underside faces the
// road within reach. It then plays once and the routine ends.
Routine PlayerController::TumbleEffectSpawner() {
    constexpr float kGroundReach = 1.9f;
    co_await Seconds(1);
    while (true) {
        const auto road = Physics::Raycast(carParent->Position(), -carParent->Up(), kGroundReach, Layers::kChunk);
        if (road && road->node().HasTag(Tags::kChunkRoad)) {
            FXManager::PlayFX(FX::TumbleGroundCollExp, road->point, 3);
            break;
        }
        co_await NextFrame();
    }
    StartRoutine(CamManager::instance->ExperimentalShake(0.25f, 10, 0));
    SoundManager::Play(SoundFX::CarHit);
}

void PlayerController::InitRaceDifficultyButton() {
    if (auto* rating = Scene::Find<RaceDifficultyManager>(Search::IncludeInactive)) rating->Init();
}

void PlayerController::IdleWheelOP() {
    SpinTires(IdleSpeed() * 2 / kPi);
}

void PlayerController::DeActiveTrigger() {
    if (triggerCollider) triggerCollider->Destroy();
}

// Hiding switches off the canvas object but leaves its holder on; showing switches on the holder
// first.
void PlayerController::DragCanvasSetActive(bool active) {
    if (active) dragCanvas->SetActive(true);
    if (PlayerDragCanvas::Instance) PlayerDragCanvas::Instance->SetActive(active);
}

void PlayerController::TriggerColliderIgnoreCollRamp(Collider& rampCollider) {
    if (triggerCollider) Physics::IgnoreCollision(*triggerCollider, rampCollider);
}

void PlayerController::RenderTrails() {
    wheelTrail_L->emitting = wheelsManager->IsWheelTouchingGround(kRearLeftWheel);
    wheelTrail_R->emitting = wheelsManager->IsWheelTouchingGround(kRearRightWheel);
}

void PlayerController::LevelUP() {
    carModifier->ActiveBodyScript()->Highlight(kWhite, true, CurveType::Bell, 0.5f);
    CarAnimator::instance->PlayCarLevelUp();
    SoundManager::Play(SoundFX::Assemble);
}

void PlayerController::SizeEffect() {
    const Vec3 scale = node().Scale();
    // The scale is captured by value, because the shrinking tween starts after this method has
    // returned.
    Tween::Scale(node(), scale * 1.1f, 0.25f).SetEase(Ease::Linear).OnComplete([this, scale] {
        Tween::Scale(node(), scale, 0.25f).SetEase(Ease::Linear);
    });
}

Vec3 PlayerController::GetRot() const {
    return ConvertToNegative(node().LocalEuler());
}

}  // namespace vantorq
