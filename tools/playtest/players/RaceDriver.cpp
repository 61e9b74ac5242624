#include "playtest/players/RaceDriver.h"

#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/spline/SplineProjector.h"
#include "frame/flow/Main.h"
#include "playtest/players/LanePicker.h"
#include "race/camera/CamManager.h"
#include "race/drift/DriftController.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RankManager.h"
#include "screens/start/Booster.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

constexpr float kLongestStart = 30;
constexpr float kLongestRace = 600;
constexpr float kSecondsBetweenLooks = 0.05f;
/// Screen widths a second.
constexpr float kFingerSpeed = 3;
constexpr float kFarthestReach = 0.49f;
/// As a share of the screen: clear of every button.
constexpr Vec2 kGrip{0.5f, 0.6f};

// A drift scores by swinging from side to side.
constexpr float kSwingSeconds = 0.8f;
constexpr float kSwingReach = 4.5f;

bool IsDrift() {
    return RaceManager::instance->isRaceDrift;
}

/// Where on the screen the road lies just ahead of the car and that far to its right.
float ScreenXBeside(const PlayerController& car, float across) {
    const CamManager& cameras = *CamManager::instance;
    const Vec3 ahead = cameras.followTarget->Rotation() * Vec3(across, 0, cameras.followOffsetZ);
    return cameras.mainCam->WorldToScreen(car.node().DrawPose().position + ahead).x;
}

}  // namespace

RaceReport RaceDriver::Drive() {
    if (View::CurrentPhase() != View::Phase::Race) throw PlayError("there is no race to drive");
    Start();

    const Ref<PlayerController> car = Main::instance->playerController;
    RaceReport report{.level = LevelManager::instance->currentLevel,
                      .mode = IsDrift() ? RaceMode::Drift : RaceMode::Regular,
                      .difficulty = RaceDifficultyManager::instance->difficulty};
    const double startTime = Time::Now(), deadline = game_.Seconds() + kLongestRace;
    while (View::CurrentPhase() == View::Phase::Race) {
        if (game_.Seconds() > deadline) throw PlayError("the car did not reach the finish");
        report.topSpeed = std::max(report.topSpeed, car->Speed());
        Time::Scale() < 1 ? FollowHint() : Steer(*car);
    }
    report.seconds = static_cast<float>(Time::Now() - startTime);
    report.rank = RankManager::instance->GetPlayerRank();
    report.resets = car->constraint->ResetCount();
    game_.Release();
    return report;
}

void RaceDriver::Start() {
    const double deadline = game_.Seconds() + kLongestStart;
    game_.RunUntil([] { return RaceManager::instance->raceReady; }, kLongestStart);
    do {
        if (game_.Seconds() > deadline) throw PlayError("the race did not start");
        if (!RaceManager::instance->hasRaceStarted) {
            if (Input::PointerHeld()) game_.Release();
            game_.Run(0.5f);
            // Boosters that are given away must be taken first.
            if (const auto hand = game_.See().hand; hand && Booster::AreFree() && !IsDrift()) game_.Tap(*hand);
        }
        PutFingerDown();
    } while (!RaceManager::instance->hasRaceStarted);
}

// The game slows down only to have a skill chosen.
void RaceDriver::FollowHint() {
    if (Input::PointerHeld()) game_.Release();
    game_.Run(0.6f);
    const View view = game_.See();
    if (view.hand) {
        game_.Tap(*view.hand);
    } else if (view.CanPress("close")) {
        game_.Click("close");
    }
    game_.Frame();
    if (Time::Scale() == 1) PutFingerDown();
}

void RaceDriver::PutFingerDown() {
    if (Input::PointerHeld()) game_.Release();
    touchDown_ = Screen::Size() * kGrip;
    finger_ = 0;
    nextLook_ = 0;
    carAtTouchDown_ = ScreenXBeside(PlayerCar(), 0);
    game_.Press(touchDown_);
}

void RaceDriver::Steer(const PlayerController& car) {
    if (game_.Seconds() >= nextLook_) {
        nextLook_ = game_.Seconds() + kSecondsBetweenLooks;
        const float swing = FloorToInt(Time::Now() / kSwingSeconds) % 2 ? kSwingReach : -kSwingReach;
        const LanePicker::Taste drifting{.favourite = swing, .insistence = 0.4f, .lookAheadSeconds = 0.45f};
        lane_ = LanePicker(car).Pick(IsDrift() ? drifting : LanePicker::Taste{.favourite = lane_ * 0.8f});
    }
    const float reach = Screen::Width() * kFarthestReach;
    const float wanted = Clamp(IsDrift() ? SlideFor(car) : ReachFor(car), -reach, reach);
    finger_ = MoveTowards(finger_, wanted, kFingerSpeed * Screen::Width() * game_.FrameSeconds());
    game_.Move(touchDown_ + Vec2(finger_, 0));
}

// The car goes where the finger points, so point at the lane just ahead of it.
float RaceDriver::ReachFor(const PlayerController& car) const {
    constexpr float kBoldestAim = 3;
    const float error = Clamp(lane_ - LanePicker(car).Offset(), -kBoldestAim, kBoldestAim);
    return ScreenXBeside(car, error) - carAtTouchDown_;
}

// In a drift the finger sets a sideways speed, which must also make up for the car's own slide.
float RaceDriver::SlideFor(const PlayerController& car) const {
    constexpr float kEagerness = 6;
    const float slide = dot(car.rb->Velocity(), car.projector->Result().right);
    const float wanted = (lane_ - LanePicker(car).Offset()) * kEagerness - slide;
    return wanted / DriftController::instance->swerveSpeed * Screen::Width();
}

}  // namespace vantorq
