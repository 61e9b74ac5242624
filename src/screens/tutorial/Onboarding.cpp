/*
 * Runs the first level's lessons as one chain of routines, each awaiting the next. The stage is
 * cleared and the fever and rivals are eased, then the player taps the car into fever, and buying,
 * merging and fitting tires repeat until the race counts as easy. Naming, the way to the race and
 * steering follow. The lessons share the hand, the input switches, the highlights and the tunnel,
 * so each must leave them as the next expects. A car that is already strong enough leaves the
 * chain after the tapping.
 */
#include "screens/tutorial/Onboarding.h"

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "frame/flow/UIManager.h"
#include "merge/MergeController.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/car/CarModifier.h"
#include "merge/fever/FeverMode.h"
#include "merge/hud/MergeUI.h"
#include "merge/hud/ModButtonsManager.h"
#include "meta/map/LevelMap.h"
#include "meta/profile/CustomizationCanvas.h"
#include "meta/showroom/CarLevelManager.h"
#include "race/ai/AIManager.h"
#include "race/camera/CamManager.h"
#include "race/drive/PlayerCar.h"
#include "race/drive/WinParticleController.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/flow/RaceManager.h"
#include "screens/hints/ObjectiveManager.h"
#include "screens/hud/CurrencyUI.h"
#include "screens/start/LevelSelectionButton.h"
#include "screens/start/LevelSelectionPanel.h"
#include "screens/tutorial/HandAnimator.h"
#include "screens/tutorial/Landmarks.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialTunnel.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

constexpr UIZone kLessonZone = UIZone::Mergeboard_Legacy;
constexpr int kFeverTaps = 15;
constexpr float kFeverSeconds = 3;
/// As long as the tunnel takes to move on.
constexpr float kTunnelFeverSeconds = 2;
constexpr int kFirstMergeLevel = 2;
// The pauses between one lesson and the next.
constexpr float kBuyDelay = 0.25f;
constexpr float kMergeDelay = 0.15f;
constexpr float kEquipDelay = 0.15f;

int PartTotal() {
    return PlayerCar().carModifier->TotalScore();
}

// Reads the enum as running from hard to easy, so Easy and whatever ranks above it pass.
// Reordering it would change when the lesson rounds end.
bool IsRaceEasy() {
    return RaceDifficultyManager::instance->difficulty >= GameDifficulty::Easy;
}

Button& RaceButton() {
    return *MergeUI::instance->button_go;
}

void ShowLevelMap(bool shown) {
    UIManager::instance->levelMap->node().SetActive(shown);
}

void AllowInput(bool buying, bool dragging) {
    ModButtonsManager::instance->allowInput = buying;
    MergeController::instance->allowInput = dragging;
}

/// Leaves nothing on the screen but the standing car.
void ClearStage(TutorialManager& tutorial) {
    if (tutorial.useTunnel) tutorial.tunnel->node().SetActive(true);
    UIManager::instance->NewCarPanelSetActive(false);
    InventoryManager::instance->SetAllow(MergeType::None, false, true);
    CarLevelManager::instance->SetCarLevelCanvas(false);
    CurrencyUI::instance->SetActive(false, true);
    MergeUI::instance->SetActiveDiscard(false);
    ShowLevelMap(false);

    // DriveOff gives back the wind, the brake and the camera. The level map stays hidden until the
    // race lesson or the bypass shows it.
    ChunkGenerator::instance->allowWindControls = false;
    ChunkGenerator::instance->SetWindRate(0);
    FeverMode::instance->wind_regular->SetActive(false);
    PlayerCar().isBraking = true;
    if (CamManager::instance->currentID != CamID::Garage) CamManager::instance->SwitchCam(CamID::Onboarding);
}

// Must run before the tapping lesson, which waits for the fever whose tap count is set here. The
// multipliers and curves are overwritten in place, and the lessons do not put them back.
void GoEasyOnThePlayer(const TutorialManager& tutorial) {
    TutorialManager::PresetFever(kFeverTaps, tutorial.useTunnel ? kTunnelFeverSeconds : kFeverSeconds);
    UIManager::instance->isCheat = true;
    // The gentlest rivals are a little faster than usual, and the next ones drive as gently.
    auto& multipliers = RaceDifficultyManager::instance->difficultyMultipliers;
    multipliers[0] = multipliers[1];
    auto& curves = AIManager::instance->ghostCurves;
    curves[static_cast<size_t>(GameDifficulty::Easy)] = curves[static_cast<size_t>(GameDifficulty::ExtraEasy)];
}

// Undoes the hold that ClearStage put on the car and the view. The bypass and the opening of the
// board both pass through here, so either way the tunnel advances by one section.
void DriveOff(TutorialManager& tutorial) {
    CurrencyUI::instance->SetActive(true, false);
    ChunkGenerator::instance->allowWindControls = true;
    PlayerCar().isBraking = false;
    CamManager::instance->SwitchCam(CamID::Side);
    tutorial.MoveInTunnel();
}

/// For a car that is strong enough before it has been taught anything.
void BypassInitOnboard(TutorialManager& tutorial) {
    DriveOff(tutorial);
    MergeUI::instance->SetButtons(true);
    MergeBoard::instance->SetVisibility(true);
    RaceButton().node().SetActive(true);
    RaceButton().interactable = true;
    ShowLevelMap(true);
    tutorial.RestHand();
}

/// Ends with the fever, or when the car turns out to need no lessons.
Routine ActivateTapTapTutorial(TutorialManager& tutorial) {
    // Stays off until the bypass or the naming lesson turns it on again.
    RaceButton().interactable = false;
    co_await Onboarding::PointAtCar(tutorial);
    const Ref banner = ObjectiveManager::instance->PrintFeverObjective(UIZone::Bottom, 0);
    while (!FeverMode::instance->isInFever && PartTotal() < RaceDifficultyManager::instance->requiredCount) {
        // The camera is still on its way when the showroom closes.
        tutorial.FollowCar();
        co_await NextFrame();
    }
    banner->Disable();
}

Routine OpenTheBoard(TutorialManager& tutorial) {
    // Fever input stays off while the board is taught. The end of the fitting lesson allows it
    // again.
    FeverMode::instance->SetAllowInput(false, true);
    tutorial.handAnimator->Play(Gesture::kIdle);
    DriveOff(tutorial);
    // The tunnel's slide, started by DriveOff, takes the same 2 seconds, so the buttons and tires
    // appear as it comes to rest. The two durations must change together.
    co_await Seconds(kTunnelFeverSeconds);
    MergeUI::instance->SetButtons(true);
    InventoryManager::instance->SetVisibility(true, MergeType::Tires);
}

/// Until the board holds enough tires to merge one of that level.
Routine ActivatePurchaseTutorial(TutorialManager& tutorial, int level) {
    const Ref banner = ObjectiveManager::instance->PrintPurchaseObjective(MergeType::Tires, kLessonZone, kBuyDelay);
    AllowInput(false, false);
    MergeBoard::instance->SetVisibility(true);
    tutorial.ShowHand(true);
    tutorial.FocusArea(FocusAreaName::Button_Wheel);
    co_await NextFrame();

    ModButtonsManager::instance->allowInput = true;
    RoutineHandle tap = tutorial.TapSoon();
    // A purchase lands when the finger lifts, so the board is watched for a while after every touch.
    constexpr float kWatchSeconds = 1;
    // Starts at the limit so that the loop waits for a touch even if the board already holds
    // enough. While nobody touches the screen the time only grows, and the loop goes on.
    float sinceTouch = kWatchSeconds;
    // Leaves only within a second of a touch and with enough tires. A purchase that lands 0.3
    // seconds after the finger lifts ends the lesson; one that landed after 1.2 seconds would need
    // another touch.
    while (sinceTouch >= kWatchSeconds || MergeBoard::instance->GetTotalMergeableLevelOnInventory() < level) {
        tutorial.PointAt(ScreenPoint::OfUi(*tutorial.WheelButton));
        co_await NextFrame();
        sinceTouch = Input::PointerHeld() ? 0 : sinceTouch + Time::Delta();
    }
    tap.Stop();
    banner->Disable();
    tutorial.handAnimator->Play(Gesture::kIdle);
    tutorial.MoveInTunnel();
    FocusManager::instance->DisableAll();
}

Routine MergeTutorial(TutorialManager& tutorial, int level) {
    // From here the player may drag but not buy, and that holds through the fitting lesson as
    // well.
    AllowInput(false, true);
    const Ref banner =
        ObjectiveManager::instance->PrintMergeObjective(MergeType::Tires, level, kLessonZone, kMergeDelay);
    tutorial.FocusArea(FocusAreaName::Mergeboard);
    const Ref board = MergeBoard::instance;
    // The board is read again before each half-second demonstration, so a merge made meanwhile
    // ends the lesson once the running drag is over.
    while (board->GetMaxLevelOnBoard() < level) {
        const auto pair = board->GetSameLevelSlots(false);
        // With nothing left to pair, the lesson ends short of the level, and the fitting lesson
        // takes the board as it is.
        if (!pair || pair->empty()) break;
        const Vec2 from = ScreenPoint::OnBoard(pair->front()->node());
        const Vec2 to = ScreenPoint::OnBoard(pair->back()->node());
        co_await tutorial.DemonstrateDrag(from, to, TutorialManager::kDragSeconds, CurveType::EaseInOut);
    }
    banner->Disable();
    tutorial.handAnimator->Play(Gesture::kIdle);
    tutorial.MoveInTunnel();
}

/// The best part on the board, unless the car's is as good.
MergeItem* PartToFit() {
    // Callers take null to mean that nothing is left to fit. A level 3 part is passed over when
    // the car has level 3 of that type, but taken when it has level 2.
    MergeItem* best = MergeBoard::instance->GetMaxItemOnBoard();
    return best && best->level > PlayerCar().carModifier->GetActiveLevel(best->itemType) ? best : nullptr;
}

Routine ActivateEquipTutorial(TutorialManager& tutorial) {
    constexpr float kDragToCarSeconds = 1;
    CarLevelManager::instance->SetCarLevelCanvas(true);
    FocusManager::instance->DisableAll();
    RaceButton().node().SetActive(true);
    const Ref banner = ObjectiveManager::instance->PrintEquipObjective(kLessonZone, 0);
    const int scoreBefore = Main::instance->score;
    if (const MergeItem* part = PartToFit()) tutorial.PointAt(ScreenPoint::OnBoard(part->slot->node()));
    co_await Seconds(kEquipDelay);

    // Also ends when no better part is left, which keeps the lookup below from yielding null. The
    // part is looked up afresh for each drag, since the player may have moved it.
    while (Main::instance->score <= scoreBefore && PartToFit()) {
        const Vec2 from = ScreenPoint::OnBoard(PartToFit()->slot->node());
        co_await tutorial.DemonstrateDrag(from, ScreenPoint::OfCar(), kDragToCarSeconds, CurveType::Exponential);
    }
    tutorial.handAnimator->Play(Gesture::kIdle);
    tutorial.MoveInTunnel();
    banner->Disable();
    FeverMode::instance->SetAllowInput(true, true);
}

// Waits for the naming canvas to go. ActiveOP must show the background before it returns, because
// the wait tests it at once and would otherwise end immediately.
Routine AskForName(TutorialManager& tutorial) {
    RaceButton().interactable = true;
    CustomizationCanvas::Instance->ActiveOP();
    ModButtonsManager::instance->allowInput = false;
    tutorial.ShowHand(false);
    MergeBoard::instance->SetVisibility(true);
    MergeUI::instance->SetButtons(true);
    while (CustomizationCanvas::Instance->Background->node().IsActiveInHierarchy()) co_await NextFrame();
}

/// At the race button and then, once that has opened the mode panel, at the regular race.
void PointTheWayToTheRace(TutorialManager& tutorial) {
    if (RaceButton().node().IsActiveInHierarchy()) {
        tutorial.PointAt(ScreenPoint::OfUi(RaceButton().node()));
        // Goes straight to the focus manager, because the tutorial's own FocusArea does nothing
        // once the rounds have had to repeat.
        FocusManager::instance->FocusArea(FocusAreaName::Button_Race);
    } else {
        tutorial.PointAt(ScreenPoint::OfUi(LevelSelectionPanel::instance->levelRaceButton->node()));
        FocusManager::instance->DisableAll();
    }
}

Routine CarLevelUpTutorial(TutorialManager& tutorial) {
    AllowInput(true, true);
    co_await Onboarding::ActivateGoButtonTutorial(tutorial, true);
}

Routine InitMain(TutorialManager& tutorial) {
    Log::Info("INITING ONBOARDING ??????????? -------------------------------------- ");
    tutorial.isInMainOnboarding = true;
    tutorial.isMainLoopFinished = false;
    ClearStage(tutorial);
    GoEasyOnThePlayer(tutorial);

    co_await ActivateTapTapTutorial(tutorial);
    if (!FeverMode::instance->isInFever) {
        BypassInitOnboard(tutorial);
        co_return;
    }
    co_await OpenTheBoard(tutorial);
    // The first round asks for a level 2 tire. If the car then totals 2 and the race is still not
    // easy, the next round asks for level 3, one above the total at that point.
    for (int level = kFirstMergeLevel;; level = PartTotal() + 1) {
        co_await ActivatePurchaseTutorial(tutorial, level);
        co_await MergeTutorial(tutorial, level);
        co_await ActivateEquipTutorial(tutorial);
        // Tested before the flag below is set, so a car that is strong enough after one round
        // never sets it.
        if (IsRaceEasy()) break;
        tutorial.isMainLoopFinished = true;
    }
    tutorial.isInMainOnboarding = false;
    co_await CarLevelUpTutorial(tutorial);
}

}  // namespace

Routine Onboarding::InitAfterStart(TutorialManager& tutorial) {
    // By then everything else has started.
    co_await EndOfFrame();
    co_await InitMain(tutorial);
}

Routine Onboarding::PointAtCar(TutorialManager& tutorial) {
    constexpr float kGlideSeconds = 0.5f;
    InventoryManager::instance->SetVisibility(false, MergeType::Tires);
    MergeBoard::instance->ShowOnlyMoneyCanvas();
    RaceButton().node().SetActive(false);
    // Hidden first, so that FollowCar puts the hand on the car outright instead of letting it
    // glide over from its last place.
    tutorial.ShowHand(false);
    for (float elapsed = 0; elapsed < kGlideSeconds; elapsed += Time::Delta()) {
        tutorial.FollowCar();
        co_await NextFrame();
    }
    tutorial.handAnimator->Play(Gesture::kTapFast);
}

Routine Onboarding::ActivateGoButtonTutorial(TutorialManager& tutorial, bool teachSteering) {
    co_await AskForName(tutorial);
    RaceButton().node().SetActive(true);
    UIManager::instance->settingsButton->SetActive(true);
    ShowLevelMap(true);

    const Ref race = RaceManager::instance;
    // The hand comes once the race is easy, and starts to tap a moment after it has come.
    RoutineHandle tap;
    // Once set it stays set, so the hand does not vanish again if the rate falls back under 1.
    bool wasLed = false;
    while (!race->hasRacePreStarted) {
        if (!wasLed && RaceDifficultyManager::instance->easinessRate >= 1) {
            wasLed = true;
            tap = tutorial.TapSoon();
        }
        tutorial.ShowHand(wasLed);
        PointTheWayToTheRace(tutorial);
        co_await NextFrame();
    }
    // Comes before the hand is rested, or a pending tap would play over the idle gesture. If the
    // hand never came, the handle is still empty here.
    tap.Stop();
    FocusManager::instance->DisableAll();
    tutorial.RestHand();

    while (!race->hasRaceStarted) co_await NextFrame();
    if (!teachSteering) co_return;
    constexpr float kUnledSeconds = 5;
    if (!wasLed) co_await Seconds(kUnledSeconds);
    tutorial.ShowHand(true);
    co_await SwerveTutorial(tutorial, true);
}

Routine Onboarding::SwerveTutorial(TutorialManager& tutorial, bool isMainTutorial) {
    constexpr float kTextSeconds = 6, kConvincingTurn = 10;
    tutorial.handAnimator->hand->SetLocalPosition({});
    // Without this, Update would pull the hand away from the spot it was just given.
    tutorial.StopGliding();
    tutorial.arrows->SetActive(true);
    tutorial.handAnimator->Play(Gesture::kSwerve);
    tutorial.swerveTutorialText->SetActive(true);
    co_await Seconds(kTextSeconds);

    tutorial.swerveTutorialText->SetActive(false);
    // The angle is measured the short way round, so a yaw of 355 counts as 5 and the wait goes on,
    // while 345 counts as 15 and ends it.
    while (std::abs(DeltaAngle(0, PlayerCar().node().Euler().y)) < kConvincingTurn &&
           !Main::instance->isLevelCompleted) {
        co_await NextFrame();
    }
    // Comes last, because it deactivates the node that this very routine runs on.
    if (isMainTutorial) tutorial.FinishTutorial(0);
}

}  // namespace vantorq
