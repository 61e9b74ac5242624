/*
 * Takes the rival through its wait, its race and its departure. DriveIn puts it on duty and fixes
 * its range from where the player then stands; Trigger and StartRace work only while it is on duty
 * and not yet racing. In a race Update moves it between the ends of that range, and pushes from
 * the pistons turn its speed negative for a while. EndOP closes both a race and a wait that ran
 * out, and takes it off duty.
 */
#include "meta/challenger/ChallengerCar.h"

#include "engine/core/Log.h"
#include "engine/render/Outline.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/ads/AdStatus.h"
#include "frame/flow/Main.h"
#include "frame/store/PreferenceManager.h"
#include "merge/board/Board.h"
#include "merge/board/InventoryManager.h"
#include "meta/challenger/ChallengerCarBar.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "meta/traffic/RollWheels.h"
#include "meta/wheel/SpinManager.h"
#include "race/camera/CamManager.h"
#include "race/drive/PlayerCar.h"
#include "screens/hud/CurrencyUI.h"
#include "screens/hud/PlayerDragCanvas.h"
#include "screens/popups/IGMManager.h"

namespace vantorq {
namespace {

/// From the player: the challenger's lane, how far it gets ahead or behind, and where it comes from.
constexpr float kLaneOffset = -3;
constexpr float kReach = 3;
constexpr float kApproach = 18.5f;
/// The larger, the slower the car closes on the end of its reach.
constexpr float kForwardSluggishness = 15;
constexpr float kBackwardSluggishness = 3;
constexpr float kPistonPushSeconds = 1.6f;
constexpr float kExitZ = 50;
constexpr float kDriveInSeconds = 2, kDriveOffSeconds = 4;
constexpr float kPanelOpenSeconds = 0.5f, kPanelShrinkSeconds = 0.25f;
/// The outline's alpha changes by this much a second.
constexpr float kOutlinePulseRate = 3;
constexpr int kPrizeGems = 2;

/// At most one decimal, and none that is 0.
std::string FormatDistance(float distance) {
    // Rounding happens in whole tenths: 3.14 becomes 31, which prints as 3.1.
    const int tenths = static_cast<int>(std::lround(distance * 10));
    return fmt::format("{}", tenths / 10.0);
}

void AnnounceOutcome(bool playerWon) {
    if (playerWon) {
        IGMManager::instance->InGameReward(RewardType::Currency_Gem, kPrizeGems);
    } else {
        IGMManager::instance->InGameMessage("YOU LOST");
    }
}

}  // namespace

void ChallengerCar::Awake() {
    if (!Instance) Instance = this;
    speed_ = MoveSpeed;
}

void ChallengerCar::Update() {
    RollWheels(wheels, WheelRotSpeed);
    if (!onDuty_) return;
    if (IsRace) {
        Move();
    } else {
        // The race needs the board, which makes way for a part won on the wheel.
        actionButton->interactable = Board::instance->visibility;
        ShowVideoReadiness();
    }
    // The timers run before the speed is eased, so a push that ends in this frame already lets the
    // car gain again.
    RunTimers();
    // The speed eases towards its target instead of jumping, so a pushed car first slows and then
    // reverses. With a MoveSpeed of 4, a frame of 0.02 seconds closes 4% of the gap.
    speed_ = Lerp(speed_, ToBack ? -MoveSpeed : MoveSpeed, MoveSpeed * 0.5f * Time::Delta());
    if (IsRace) SetDist();
}

void ChallengerCar::DriveIn() {
    onDuty_ = true;
    QuestionPanelActiveOP(false);
    bar->node().SetActive(false);

    // The range is fixed here and does not follow the player later. For a player at x 0 and z 10,
    // the car enters at z -8.5, stops at x -3 and z 10, and may later move between z 7 and 13.
    const Vec3 player = PlayerCar().node().Position();
    const Vec3 beside{player.x + kLaneOffset, node().Parent()->Position().y, player.z};
    forwardPos_ = beside + kForward * kReach;
    backPos_ = beside - kForward * kReach;
    node().SetPosition(beside - kForward * kApproach);
    // The question and the bar appear only once the car is level with the player.
    drive_ = Tween::Move(node(), beside, kDriveInSeconds).OnComplete([this] {
        QuestionPanelActiveOP(true);
        bar->node().SetActive(true);
    });
    OutlineActiveOP(true);
}

void ChallengerCar::QuestionPanelActiveOP(bool open) {
    if (!QuestionPanel) return;
    if (open) {
        Tween::Scale(*QuestionPanel, 1, kPanelOpenSeconds);
    } else {
        QuestionPanel->SetScale(0);
    }
}

void ChallengerCar::ShowVideoReadiness() {
    const bool isLoading = !ADManager::IsAdReady();
    // Stores the new state and compares it with the old, so the icon and the log are touched only
    // on a change. The field begins as false, so a video that is ready from the start causes no
    // update.
    if (std::exchange(isAdLoading_, isLoading) == isLoading) return;
    iconAdStatus->UpdateStatus(!isLoading);
    Log::Info("set status to {}", !isLoading);
}

void ChallengerCar::OutlineActiveOP(bool active) {
    outline->SetEnabled(active);
    if (active) StartRoutine(PulseOutline());
}

// The phase begins at 1, fully opaque, and a fade out and back takes two thirds of a second.
// Disabling the outline ends the routine.
Routine ChallengerCar::PulseOutline() {
    for (float phase = 1; outline->IsEnabled(); phase += kOutlinePulseRate * Time::Delta()) {
        outline->color.a = PingPong(phase, 1);
        co_await NextFrame();
    }
}

// Until the drag tutorial has been played the race starts at once; afterwards the request goes to
// ADManager.
void ChallengerCar::QuestionTrigger() {
    if (IsRace) return;
    if (PreferenceManager::IsDragTutorialPlayed()) {
        ADManager::instance->OnChallengerCarQuestionButtonClicked();
    } else {
        Trigger();
    }
}

void ChallengerCar::Trigger() {
    if (!IsWaiting()) return;
    InventoryManager::instance->SetVisibility(false, MergeType::None);
    StartRace();
}

void ChallengerCar::StartRace() {
    // Checked again here because StartRace is also called directly, without Trigger.
    if (!IsWaiting()) return;
    CurrencyUI::instance->SetActive(false, false);
    ChallengerCarManager::Instance->CanvasActiveOP(true);
    IsRace = true;
    PlayerCar().DragCanvasSetActive(true);
    Main::instance->ChallengeModActiveOP();
    // An opening tween may still be running, and would work against the shrinking.
    Tween::StopAll(*QuestionPanel);
    // The panel is gone after this, so EndOP has to test for it before hiding it.
    Tween::Scale(*QuestionPanel, 0, kPanelShrinkSeconds).OnComplete([panel = QuestionPanel] { panel->Destroy(); });
    OutlineActiveOP(false);
}

// Covers a share of the remaining way each frame, so the car slows as it nears an end. At a speed
// of 4 the share is about 0.27 a second forwards and 1.33 backwards, five times as much.
void ChallengerCar::Move() {
    const bool gaining = speed_ > 0;
    const float rate = std::abs(speed_) / (gaining ? kForwardSluggishness : kBackwardSluggishness);
    node().SetPosition(Lerp(node().Position(), gaining ? forwardPos_ : backPos_, rate * Time::Delta()));
}

void ChallengerCar::RunTimers() {
    // MoveTowards stops exactly at 0, which is what makes the equality test below dependable.
    backTime_ = MoveTowards(backTime_, 0, Time::Delta());
    if (backTime_ == 0) ToBack = false;
    if (IsRace) return;
    // The wait is counted from the start of the drive-in, not from when the question opens. During
    // a race it stands still.
    timeWaited_ += Time::Delta();
    if (timeWaited_ >= DeActiveTime) EndOP();
}

void ChallengerCar::SetDist() const {
    // Positive when the player is ahead, which shows in green; level counts as behind.
    const float lead = PlayerCar().node().Position().z - node().Position().z;
    PlayerDragCanvas::Instance->SetDist(FormatDistance(lead) + "<size=-0.05>ft</size>", lead > 0 ? kGreen : kRed);
}

void ChallengerCar::SpeedDownOP() {
    SpeedDown(kPistonPushSeconds);
}

void ChallengerCar::SpeedDown(float duration) {
    // A new push replaces what is left of the last one: 1.6 seconds on top of 1 remaining gives
    // 1.6, not 2.6.
    backTime_ = duration;
    ToBack = true;
}

void ChallengerCar::SoftSpeedDown(float value) {
    // Both ends move together, so the range keeps its length. A value of 5 sets them back by 0.5,
    // and repeated calls add up until the next DriveIn.
    const float setback = value / 10;
    Log::Info("downSpeed : {} {}", setback, value);
    forwardPos_.z -= setback;
    backPos_.z -= setback;
}

void ChallengerCar::EndOP() {
    // The bar decides the outcome, so it is read before it is hidden and before the car leaves.
    const bool beaten = bar->IsTrigger();
    onDuty_ = false;
    ToBack = false;
    ChallengerCarManager::Instance->isChallengerActive = false;
    if (QuestionPanel) QuestionPanel->SetActive(false);
    bar->node().SetActive(false);
    InventoryManager::instance->SetVisibility(true, MergeType::None);
    DriveOff(beaten);
    // A challenge that merely timed out has no result to announce.
    if (Main::instance->ChallengerMod) AnnounceOutcome(beaten);

    if (CamManager::instance->currentID != CamID::Garage) CamManager::instance->SwitchCam(CamID::Side);
    CurrencyUI::instance->SetActive(true, false);
    // While a won part waits in place of the board, fitting it brings the wheel's button back.
    if (SpinManager::instance && Board::instance->visibility) SpinManager::instance->SpinButtonSetActive(true);
}

void ChallengerCar::DriveOff(bool beaten) {
    Vec3 exit = node().Position();
    // The exit is a fixed place in the world, not a distance from the car: z -50 when beaten, z 50
    // otherwise.
    exit.z = beaten ? -kExitZ : kExitZ;
    // A drive-in that is still running would pull against the exit.
    drive_.Stop();
    drive_ = Tween::Move(node(), exit, kDriveOffSeconds).OnComplete([this] { node().SetActive(false); });
}

}  // namespace vantorq
