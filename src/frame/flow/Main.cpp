/*
 * Leads a level from the merge screen to the finish line. Start loads the car and its mods, Init
 * opens the merge screen for play, EnterRacePhase closes it and sends the car to the start, and
 * EnterEndScene shuts the race down and asks for the result a moment later. The flags raceReady
 * and isLevelCompleted let the last two act once only. A stored preference can also send a freshly
 * started scene straight into a race.
 */
#include "frame/flow/Main.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/render/pictures/ScreenCapture.h"
#include "frame/audio/MusicManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/data/Data.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/UIManager.h"
#include "frame/shared/LaunchOptions.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/car/CarAnimator.h"
#include "merge/car/CarModifier.h"
#include "merge/fever/FeverMode.h"
#include "merge/hud/MergeUI.h"
#include "merge/visuals/ModParticlesManager.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "meta/map/LevelMap.h"
#include "meta/ranking/ActiveLeaderboardManager.h"
#include "meta/shop/GarageManager.h"
#include "meta/showroom/CarLevelManager.h"
#include "meta/traffic/IdleTrafficCarsManager.h"
#include "meta/wheel/SpinManager.h"
#include "race/ai/AIManager.h"
#include "race/camera/CamManager.h"
#include "race/drift/DriftController.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/PlayerController.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RankManager.h"
#include "race/powerups/FlightController.h"
#include "race/steering/PlayerSteering.h"
#include "screens/hints/ObjectiveManager.h"
#include "screens/hud/CurrencyUI.h"
#include "screens/hud/Speedometer.h"
#include "screens/skills/SkillsPanelButton.h"
#include "screens/start/OtherPlayersPanel.h"
#include "screens/tutorial/TutorialManager.h"
#include "track/level/LevelManager.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

constexpr float kMergeMusicVolume = 0.25f;
constexpr float kDriveToStartTime = 2;
/// From the finish line to the result.
constexpr float kResultDelay = 0.2f;

}  // namespace

// The player's components are looked up here because Start and the later phases use them without a
// check.
void Main::Awake() {
    instance = this;
    Time::SetTargetFrameRate(fps);
    playerController = playerObject->Get<PlayerController>();
    playerSteering = playerObject->Get<PlayerSteering>();
    playerController->Init();
}

void Main::Start() {
    if (RankManager::instance) RankManager::instance->SetActivePlayerRank(false);
    MergeBoard::instance->SetVisibility(false);
    // The body is spawned first, then the mods are loaded through the car's modifier.
    LoadCar(*playerController);
    LoadCarMods();
    noHardFail = Data::mainParameters.gameParameters.noHardFail;
    MoneyManager::instance->UpdateMoneyLabel();
    MergeBoard::instance->FetchMergeButtonUpgrade();
    MoneyManager::instance->UpdateIncomeText();
    StartRoutine(RaceAgainIfDue());
}

// Clears the stored request for a race, which AutoRaceControl would otherwise act on at the next
// start.
void Main::OnQuit() {
    PreferenceManager::SetToRaceMode(false);
    PreferenceManager::TimeEventRaceReset();
}

// Opens what Start kept hidden and allows earning and fever input, which LeaveMergeScreen takes
// away again when the race begins.
void Main::Init() {
    MoneyManager::instance->allowEarning = true;
    MergeBoard::instance->SetVisibility(true);
    CamManager::instance->SwitchCam(CamID::Side);
    FeverMode::instance->SetAllowInput(true, true);
    ChunkGenerator::instance->MoveActiveOP(true);

    PlayerController& car = *instance->playerController;
    car.isActive = true;
    car.InitRaceDifficultyButton();
    car.SetFakeRigidbodyConstraints();

    if (MusicManager* music = MusicManager::instance) {
        music->SetVolume(kMergeMusicVolume);
        music->UpdateMusic();
    }
}

// A second call does nothing, as LeaveMergeScreen has raised raceReady. The three steps run in
// this order: the merge screen lets go of the car, the car is sent off, and what is left of
// merging is put away.
void Main::EnterRacePhase() {
    if (instance->raceReady) return;
    instance->LeaveMergeScreen();
    instance->SendCarToStartLine();
    instance->StowMergeActivities();
}

void Main::LeaveMergeScreen() {
    UIManager& hud = *UIManager::instance;
    InventoryManager::instance->SetVisibility(false, MergeType::None);
    hud.NewCarPanelSetActive(false);
    // A drift race has no panel of other players.
    if (!RaceManager::instance->isRaceDrift) {
        hud.otherPlayersPanel->SetActive(true);
        OtherPlayersPanel::instance->CallSlotActive();
    }

    // Raised before the rest of the steps, so a call to EnterRacePhase that came out of one of
    // them would return at once.
    raceReady = true;
    playerController->constraint->SetEnabled(false);
    playerController->DeActiveTrigger();
    playerController->carModifier->RemoveInactiveMods();
    RaceManager::instance->hasRacePreStarted = true;

    FeverMode::instance->SetAllowInput(false, false);
    SkillsPanelButton::instance->DeActive();
    FeverMode::instance->CancelFever();
    CamManager::instance->SwitchCam(CamID::Race);
    CarLevelManager::instance->SetCarLevelCanvas(false);
    CurrencyUI::instance->SetActive(false, false);
    MoneyManager::instance->allowEarning = false;
    playerController->SetRigidbodyConstraints(true);
    hud.levelMap->node().SetActive(false);
    ActiveLeaderboardManager::Instance->SetVisibility(false, 0);
}

void Main::SendCarToStartLine() {
    if (IdleTrafficCarsManager::Instance) IdleTrafficCarsManager::Instance->ActiveOP(false);
    // The track comes before the delayed phase and the drive to the start, as the chunk it returns
    // is what that phase is given. Idle traffic, where there is any, is told once before the track
    // is prepared and once after.
    Node* lastChunk = LevelManager::instance->PrepareTrack();
    if (IdleTrafficCarsManager::Instance) IdleTrafficCarsManager::Instance->CarsDeActiveOP();
    playerController->IdleRotActive = false;
    ModParticlesManager::instance->RaceModeActive();
    StartRoutine(LevelManager::instance->PreparePhaseWithDelay(lastChunk));
    playerController->PrepareForStart(kDriveToStartTime);
}

void Main::StowMergeActivities() {
    MergeUI::instance->GoButtonDeActive();
    if (ChallengerCarManager::Instance) ChallengerCarManager::Instance->SetActive(false);
    FeverMode::instance->ChangeComps();
    MergeItemPooler::instance->RemoveDeActiveMods();
    // Goes up later than raceReady: that one marks the start of the change to the race, this one
    // comes when the car has already been sent to the start line.
    Race = true;
    AIManager::instance->AIcarsRotateReset();
    ObjectiveManager::instance->DisableAllObjectives();
    SoundManager::instance->SetCrowdSound(true, playerObject->Position());
    if (SpinManager::instance) SpinManager::instance->node().SetActive(false);
}

// Works once for each level: whatever calls again after the finish line was crossed is turned away
// by isLevelCompleted. `forward` is passed on to the player's controller for the drive past the
// finish.
void Main::EnterEndScene(Vec3 forward) {
    Main& main = *instance;
    if (main.isLevelCompleted) return;
    // Flight is ended first, while the steering and the other controls are still on.
    if (FlightController::instance->isFlying) FlightController::instance->SetFlight(false);
    main.isLevelCompleted = main.enteredEndScene = true;

    main.playerSteering->SetActive(false);
    DriftController::instance->isActive = false;
    FeverMode::instance->SetAllowInput(false, false);
    CarAnimator::instance->Terminate();
    SoundManager::instance->StopNitroSFX();
    SoundManager::instance->StopCarSound();
    main.HideRaceDisplays();
    main.playerController->PrepareForFinish(forward);
    // Steering, drift, sounds and displays are already off when the result comes up 0.2 seconds
    // later.
    main.After(kResultDelay, CompleteLevel);
}

void Main::HideRaceDisplays() {
    UIManager& hud = *UIManager::instance;
    hud.settingsButton->SetActive(false);
    // The tutorial and the speedometer may be missing from a scene, so they are tested; the
    // settings button has to be there.
    if (TutorialManager::instance) TutorialManager::instance->node().SetActive(false);
    if (Speedometer::instance) Speedometer::instance->node().SetActive(false);
    hud.SetDriftProgressBar(false);
    hud.SetProgressBar(false);
}

void Main::CompleteLevel() {
    UIManager::instance->CompleteLevel();
}

void Main::LoadCar(PlayerController& car) {
    // Without data for an active car no body is spawned, and nothing is reported.
    if (const CarData* data = Data::GetActiveCarData())
        car.node().GetInChildren<CarModifier>()->SpawnCarBody(car, *data);
}

void Main::LoadCarMods() {
    playerController->carModifier->LoadCarMods(GarageManager::GetMergeTypes());
}

// Gives one type, chosen by going round the garage's list as levels pass. With 4 types, repeat
// level 1 takes the first, and level 6 gives (6 - 1) % 4 = 1, the second. The list must not be
// empty and the repeat level must be at least 1.
std::vector<MergeType> Main::GetMergeItems() {
    const LevelManager& level = *LevelManager::instance;
    const std::vector<MergeType> types = GarageManager::GetMergeTypes();
    return {types[(level.GetRepeatLevel(level.currentLevel) - 1) % types.size()]};
}

// The pooler knows which types are in use; where there is no pooler, the garage's whole list
// stands in.
std::vector<MergeType> Main::GetUsedMergeTypes() {
    return MergeItemPooler::instance ? MergeItemPooler::instance->usedMergeItems : GarageManager::GetMergeTypes();
}

// Without a Main the score is dropped, so this can be called in a scene that has none.
void Main::SetScore(int value) {
    if (instance) instance->score = value;
}

// The whole scene has to have started, and settled for a frame, before it can race.
Routine Main::RaceAgainIfDue() {
    co_await EndOfFrame();
    co_await NextFrame();
    // Has to come before the UI step, which does nothing unless toRaceMode was set here.
    AutoRaceControl();
    AutoRaceModeUIcontrol();
}

void Main::AutoRaceControl() {
    if (!PreferenceManager::GetToRaceMode()) return;
    toRaceMode = true;
    MergeController::instance->OnStartRace();
    UIManager::instance->FireRaceEvent(RaceMode::Regular, false);
    // The request is used up, so the next start of the scene opens on the merge screen unless it
    // is made again.
    PreferenceManager::SetToRaceMode(false);
}

// Hides the parts of the merge screen that would otherwise show in a race entered without the
// player pressing go.
void Main::AutoRaceModeUIcontrol() {
    if (!toRaceMode) return;
    UIManager::instance->levelMap->node().SetActive(false);
    MergeUI::instance->GoButtonDeActive();
    ActiveLeaderboardManager::Instance->SetVisibility(false, 0);
    MergeBoard::instance->SetVisibility(false);
    MergeUI::instance->SetCanvas(false);
}

void Main::TakeSS() {
    using namespace std::chrono;
    // The clock is read once, so the date and the time in the name belong to the same moment, even
    // around midnight.
    const auto now = floor<milliseconds>(WallClock::Now());
    const year_month_day date(floor<days>(now));
    const hh_mm_ss time(now - floor<days>(now));
    Log::Info("ss taken");
    // The numbers are joined without padding or separators, and the year is left out: 5 March,
    // 9:07:03 and 45 milliseconds gives ss_3597345.png.
    ScreenCapture::Request(LaunchOptions::Current().dataFolder /
                           fmt::format("ss_{}{}{}{}{}{}.png", unsigned(date.month()), unsigned(date.day()),
                                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                                       time.subseconds().count()));
}

}  // namespace vantorq
