/*
 * Picks the lessons that are due from the saved progress when a scene starts, runs them as
 * routines on itself, and gives them the tools they share. A lesson sets a target with PointAt,
 * and Update glides the hand there frame by frame until StopGliding. Drags and car following move
 * the hand directly but keep that target in step. Finishing a lesson saves it and deactivates the
 * node, which also ends any slow motion.
 */
#include "screens/tutorial/TutorialManager.h"

#include "engine/animation/Curve.h"
#include "engine/scene/SceneLoader.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/SceneIndex.h"
#include "frame/shared/TimeManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/fever/FeverMode.h"
#include "race/flow/RaceDifficultyManager.h"
#include "screens/start/LevelSelectionButton.h"
#include "screens/start/LevelSelectionPanel.h"
#include "screens/tutorial/HandAnimator.h"
#include "screens/tutorial/Introductions.h"
#include "screens/tutorial/Landmarks.h"
#include "screens/tutorial/LevelTwoGuide.h"
#include "screens/tutorial/Onboarding.h"
#include "screens/tutorial/TutorialTunnel.h"
#include "track/level/LevelManager.h"

namespace vantorq {

void TutorialManager::Awake() {
    instance = this;
    if (tunnel) tunnel->node().SetActive(false);
    // Until it is won, the first level always starts from a fresh board; a store that shows later play is no first run.
    if (PreferenceManager::GetFakeLevel() <= 1 && !PreferenceManager::HasPlayedPastFirstLevel())
        PreferenceManager::DeleteAllButSettings();
}

void TutorialManager::Start() {
    if (SceneLoader::ActiveIndex() == SceneIndex::kGarage) {
        if (!PreferenceManager::IsGarageTutorialPlayed()) StartRoutine(Introductions::ContinueAfterLoad(*this));
        return;
    }
    const int level = PreferenceManager::GetFakeLevel();
    if (level == 1) StartRoutine(Onboarding::InitAfterStart(*this));
    if (level == 2 && !PreferenceManager::IsFeverTutorialPlayed()) StartRoutine(LevelTwoGuide(*this));
    // This test is independent of the two above, so the lesson can start beside another one if
    // their levels coincide.
    if (level == LevelManager::instance->GetRewardLevel(RewardType::Shop) &&
        !PreferenceManager::GetNosTutorialPlayed()) {
        StartRoutine(Introductions::InitNos(*this));
    }
}

void TutorialManager::Update() {
    if (!allowHandControls_) return;
    Node& hand = *handAnimator->hand;
    // Covers a share of what is left, so the hand slows as it nears: at speed 2, a frame of 0.02
    // seconds takes it 4 percent of the way. Unscaled time keeps that pace during slow motion.
    hand.SetPosition(Lerp(hand.Position(), Vec3(targetPosition_, 0), Time::UnscaledDelta() * handSpeed));
}

void TutorialManager::OnDisable() {
    // Deactivation also ends the lesson that would have restored the time scale, so it is restored
    // here.
    if (!slowMotion_) return;
    SetSlowMotion(false);
    if (UIManager::instance && UIManager::instance->tapToSkillPanel)
        UIManager::instance->tapToSkillPanel->SetActive(false);
}

void TutorialManager::InitDrag() {
    node().SetActive(true);
    StartRoutine(Introductions::Challenger(*this));
    RaceDifficultyManager::instance->SetRaceButton(false);
}

void TutorialManager::InitDrift() {
    node().SetActive(true);
    UIManager::instance->isCheat = true;
    LevelSelectionPanel::instance->levelRaceButton->isForceLocked = true;
    StartRoutine(Introductions::ActivateDriftTutorial(*this));
}

Routine TutorialManager::ActivateFreeBoostersTutorial() {
    node().SetActive(true);
    return Introductions::FreeBoosters(*this);
}

void TutorialManager::FinishTutorial(int phase) {
    PreferenceManager::SetTutorialPlayed(phase);
    ShowHand(false);
    // Comes last, since it ends the running lessons, possibly the caller itself, and triggers
    // OnDisable.
    node().SetActive(false);
}

void TutorialManager::FocusArea(FocusAreaName area) {
    if (!isMainLoopFinished) FocusManager::instance->FocusArea(area);
}

void TutorialManager::MoveInTunnel() {
    if (useTunnel) tunnel->MoveInTunnel();
}

void TutorialManager::PresetFever(int taps, float seconds) {
    FeverMode& fever = *FeverMode::instance;
    fever.tapsToFill = taps;
    fever.feverDuration = seconds;
    fever.dataFetched = true;
}

void TutorialManager::SetSlowMotion(bool slow) {
    constexpr float kSlowMotion = 0.25f;
    slowMotion_ = slow;
    TimeManager::SetScale(slow ? kSlowMotion : 1);
}

void TutorialManager::ShowHand(bool shown) {
    handAnimator->hand->SetActive(shown);
}

void TutorialManager::RestHand() {
    handAnimator->Play(Gesture::kIdle);
    ShowHand(false);
}

void TutorialManager::PointAt(Vec2 target) {
    targetPosition_ = target;
    allowHandControls_ = true;
}

void TutorialManager::FollowCar() {
    const std::optional<Vec2> car = ScreenPoint::CarInSight();
    Node& hand = *handAnimator->hand;
    if (!car) {
        hand.SetActive(false);
        return;
    }
    // Placed before it is shown, so the hand does not flash up at its old spot.
    if (!hand.IsActive()) hand.SetPosition({*car, 0});
    hand.SetActive(true);
    PointAt(*car);
}

// Keep the handle and stop it when a lesson ends early, or the tap will start over whatever
// gesture follows.
RoutineHandle TutorialManager::TapSoon() {
    constexpr float kDelay = 1;
    return After(kDelay, [this] { handAnimator->Play(Gesture::kTap); });
}

Routine TutorialManager::DemonstrateDrag(Vec2 from, Vec2 to, float duration, CurveType path) {
    const Curve& curve = CurveManager::GetCurve(path);
    handAnimator->Restart(Gesture::kTapHold);
    // Update goes on gliding during the drag, so its target has to be the drag's end and not an
    // earlier one.
    PointAt(to);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        handAnimator->hand->SetPosition({Lerp(from, to, curve.Evaluate(elapsed / duration)), 0});
        co_await NextFrame();
    }
    // Yields a frame even for a zero duration, so the lesson loops that repeat this drag cannot
    // spin within a single frame.
    co_await NextFrame();
}

}  // namespace vantorq
