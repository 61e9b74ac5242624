/*
 * Creates the challenger hidden, decides when it may appear, and looks after the canvas and time
 * bar of its race. A call schedules an arrival, which then waits for a video, the board and tires
 * in that order before Arrive shows the car and sends it in. ChallengerEndOP ends the visit,
 * leaves the prize to the car and reports who was ahead.
 */
#include "meta/challenger/ChallengerCarManager.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "frame/ads/ADManager.h"
#include "frame/ads/AdStatus.h"
#include "frame/data/CarData.h"
#include "frame/data/Data.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/Board.h"
#include "merge/board/TireSlot.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/challenger/ChallengerCarBar.h"
#include "meta/wheel/SpinManager.h"
#include "race/camera/CamManager.h"
#include "race/flow/RaceManager.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

/// How many of the catalogue's cars the challenger may drive.
constexpr int kBodyCount = 30;
/// A negative delay stands for a whole number of seconds in this range.
constexpr int kShortestDelay = 15, kLongestDelay = 49;
constexpr float kCanvasFadeSeconds = 0.2f;
/// The visible countdown begins this long after the drive-in does.
constexpr float kCountdownDelay = 1.5f;
/// At this level the challenger comes whether or not the player has tires.
constexpr int kLevelWithoutTires = 4;

bool IsIntroductionLevel() {
    const LevelManager& levels = *LevelManager::instance;
    return levels.currentLevel == levels.GetRewardLevel(RewardType::DragIntro);
}

// The introduction level never waits for a video, and a race that has pre-started ends the wait
// elsewhere.
bool IsWaitingForVideo() {
    return !IsIntroductionLevel() && !ADManager::IsAdReady() && !RaceManager::instance->hasRacePreStarted;
}

bool IsWaitingForTires() {
    return PreferenceManager::GetFakeLevel() != kLevelWithoutTires && !HasTires();
}

}  // namespace

void ChallengerCarManager::Awake() {
    if (!Instance) Instance = this;
    Node& body = Instantiate(carPrefab, node().Position(), kNoRotation, &node());
    car = body.Get<ChallengerCar>();
    // The upper bound is exclusive, so the index runs from 0 to 29 and the catalogue needs at
    // least 30 cars.
    car->wearBody(Data::allCarData.at(Random::Range(0, kBodyCount)));
    // The bar is placed by a ray that looks for the nose, so the car must already wear its body
    // and collider.
    car->bar->PositionFix(body);
    button = car->actionButton->node();
    body.SetActive(false);
}

void ChallengerCarManager::Update() {
    Slider& bar = *progressbarSlider;
    if (!bar.node().IsActive()) return;
    // Adds the frame's share of the whole: with a duration of 8 seconds, a frame of 0.02 adds
    // 0.0025. A slider from 0 to 1 thus fills in 8 seconds.
    bar.SetValue(bar.Value() + Time::Delta() / duration_);
    if (bar.Value() < bar.Max()) return;
    Main::instance->ChallengeModEndOP();
    CamManager::instance->SwitchCam(CamID::Side);
    // Hiding the bar makes the check at the top return, so the end is handled once per run.
    bar.node().SetActive(false);
}

void ChallengerCarManager::Init() {
    // The -1 asks for the default waiting time of 10 seconds.
    if (PreferenceManager::IsDragTutorialPlayed()) CallChallengerCarActiveOP(Random::Range(minDelay, maxDelay), -1);
}

void ChallengerCarManager::CallChallengerCarActiveOP(float delay, float duration) {
    // Set before the early return, so a call can change the waiting time even when no new arrival
    // is scheduled.
    car->DeActiveTime = duration > 0 ? duration : ChallengerCar::kDefaultWaitingTime;
    if (active_) return;
    // One is added because the upper bound is exclusive; the delay is then 15 to 49 seconds.
    if (delay < 0) delay = static_cast<float>(Random::Range(kShortestDelay, kLongestDelay + 1));
    StartRoutine(ChallengerCarActive(delay));
}

Routine ChallengerCarManager::ChallengerCarActive(float delay) {
    co_await Seconds(delay);
    // The flag is set only after the delay, so several calls may be counting down at once. The
    // first to wake goes on, and the others end here.
    if (std::exchange(active_, true)) co_return;
    while (IsWaitingForVideo()) co_await NextFrame();
    // The board makes way for a part won on the wheel, and the race needs it.
    while (!Board::instance->visibility) co_await NextFrame();
    while (IsWaitingForTires()) co_await NextFrame();
    Arrive();
}

// Expects the waits in ChallengerCarActive to be over. The icon shows only if the tutorial has
// been played and a video is ready, as otherwise accepting costs no video or none can be offered.
void ChallengerCarManager::Arrive() {
    car->iconAdStatus->node().SetActive(PreferenceManager::IsDragTutorialPlayed() && ADManager::IsAdReady());
    if (SpinManager::instance) SpinManager::instance->SpinButtonSetActive(false);
    if (CamManager::instance->currentID != CamID::Garage) CamManager::instance->SwitchCam(CamID::ChallengerRace);
    car->node().SetActive(true);
    car->DriveIn();
    UiTween::Fill(*car->timeSliderImage, 0, car->DeActiveTime).SetEase(Ease::Linear).SetDelay(kCountdownDelay);
    isChallengerActive = true;
}

void ChallengerCarManager::ProgressbarSetActive(bool active, float duration) {
    // Emptied before it is shown, as Update would otherwise go on from the last run's value.
    progressbarSlider->SetValue(0);
    progressbarSlider->node().SetActive(active);
    duration_ = duration;
}

void ChallengerCarManager::TimeSliderDestroy() {
    if (car->timeSliderImage) car->timeSliderImage->node().Destroy();
}

void ChallengerCarManager::CanvasActiveOP(bool active) {
    canvas->SetActive(active);
    car->EnemyTitle->SetActive(active);
    // Buying pistons is offered only in the second drag mode, though the rest of the canvas shows
    // in either.
    PurchaseButton->node().SetActive(active && MergeController::instance->SecondDragMode);
    if (active) UiTween::Fade(*group, 1, kCanvasFadeSeconds);
}

void ChallengerCarManager::PurchaseButtonOP() {
    MergeController::instance->OnItemPurchase(MergeType::Piston, false, 0);
}

void ChallengerCarManager::QuestionTrigger() {
    // Goes past the choice between video and free start; StartRace ignores the call unless the car
    // is waiting.
    car->StartRace();
}

void ChallengerCarManager::ChallengerEndOP() {
    if (!car || !car->node().IsActiveInHierarchy()) return;
    Board::instance->ChallengeModActive(false);
    // Measured before EndOP, which sends the car off. This comparison of positions feeds only the
    // event, while the prize follows the bar's trigger.
    const bool isAhead = Main::instance->playerObject->Position().z > car->node().Position().z;
    car->EndOP();
    CanvasActiveOP(false);
    UIManager::instance->FireChallengerCompletedEvent(isAhead);
}

}  // namespace vantorq
