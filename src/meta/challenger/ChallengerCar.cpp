#include "meta/challenger/ChallengerCar.h"

#include "engine/core/Log.h"
#include "engine/render/Outline.h"
#include "engine/ui/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/flow/Main.h"
#include "frame/store/PreferenceManager.h"
#include "merge/board/Board.h"
#include "merge/board/InventoryManager.h"
#include "meta/challenger/ChallengerCarBar.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "meta/wheel/SpinManager.h"
#include "race/camera/CamManager.h"
#include "race/drive/PlayerController.h"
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
constexpr int kPrizeGems = 2;

PlayerController& Player() {
    return *Main::instance->playerController;
}

/// At most one decimal, and none that is 0.
std::string FormatDistance(float distance) {
    const int tenths = static_cast<int>(std::lround(distance * 10));
    return fmt::format("{}", tenths / 10.0);
}

}  // namespace

void ChallengerCar::Awake() {
    if (!Instance) Instance = this;
    speed_ = MoveSpeed;
}

void ChallengerCar::Update() {
    for (Node* wheel : wheels) wheel->SetRotation(AngleAxis(WheelRotSpeed * Time::Delta(), kRight) * wheel->Rotation());
    if (!onDuty_) return;
    if (IsRace) {
        Move();
    } else {
        actionButton->interactable = Board::instance->visibility;
    }
    RunTimers();
    speed_ = Lerp(speed_, ToBack ? -MoveSpeed : MoveSpeed, MoveSpeed * 0.5f * Time::Delta());
    if (IsRace) ShowDistance();
}

void ChallengerCar::DriveIn() {
    onDuty_ = true;
    QuestionPanel->SetScale(0);
    bar->node().SetActive(false);

    const Vec3 player = Player().node().Position();
    const Vec3 beside{player.x + kLaneOffset, node().Parent()->Position().y, player.z};
    forwardPos_ = beside + kForward * kReach;
    backPos_ = beside - kForward * kReach;
    node().SetPosition(beside - kForward * kApproach);
    drive_ = Tween::Move(node(), beside, 2).OnComplete([this] { OpenQuestionPanel(); });

    outline->SetEnabled(true);
    StartRoutine(PulseOutline());
}

void ChallengerCar::OpenQuestionPanel() {
    bar->node().SetActive(true);
    if (QuestionPanel) Tween::Scale(*QuestionPanel, 1, 0.5f);
}

Routine ChallengerCar::PulseOutline() {
    for (float phase = 1; outline->IsEnabled(); phase += 3 * Time::Delta()) {
        outline->color.a = PingPong(phase, 1);
        co_await NextFrame();
    }
}

void ChallengerCar::QuestionTrigger() {
    if (IsRace) return;
    if (PreferenceManager::IsDragTutorialPlayed()) {
        ADManager::instance->OnChallengerCarQuestionButtonClicked();
    } else {
        Trigger();
    }
}

void ChallengerCar::Trigger() {
    if (!onDuty_ || IsRace) return;
    CurrencyUI::instance->SetActive(false, false);
    InventoryManager::instance->SetVisibility(false, MergeType::None);
    ChallengerCarManager::Instance->CanvasActiveOP(true);
    IsRace = true;
    Player().DragCanvasSetActive(true);
    Main::instance->ChallengeModActiveOP();
    Tween::StopAll(*QuestionPanel);
    Tween::Scale(*QuestionPanel, 0, 0.25f).OnComplete([panel = QuestionPanel] { panel->Destroy(); });
    outline->SetEnabled(false);
}

void ChallengerCar::Move() {
    const bool gaining = speed_ > 0;
    const float rate = std::abs(speed_) / (gaining ? kForwardSluggishness : kBackwardSluggishness);
    node().SetPosition(Lerp(node().Position(), gaining ? forwardPos_ : backPos_, rate * Time::Delta()));
}

void ChallengerCar::RunTimers() {
    backTime_ = MoveTowards(backTime_, 0, Time::Delta());
    if (backTime_ == 0) ToBack = false;
    if (IsRace) return;
    timeWaited_ += Time::Delta();
    if (timeWaited_ >= DeActiveTime) EndOP();
}

void ChallengerCar::ShowDistance() const {
    const float lead = Player().node().Position().z - node().Position().z;
    PlayerDragCanvas::Instance->SetDist(FormatDistance(lead) + "<size=-0.05>ft</size>", lead > 0 ? kGreen : kRed);
}

void ChallengerCar::SpeedDownOP() {
    SpeedDown(kPistonPushSeconds);
}

void ChallengerCar::SpeedDown(float duration) {
    backTime_ = duration;
    ToBack = true;
}

void ChallengerCar::SoftSpeedDown(float value) {
    const float setback = value / 10;
    Log::Info("downSpeed : {} {}", setback, value);
    forwardPos_.z -= setback;
    backPos_.z -= setback;
}

void ChallengerCar::EndOP() {
    const bool beaten = bar->IsTrigger();
    onDuty_ = false;
    ToBack = false;
    ChallengerCarManager::Instance->isChallengerActive = false;
    if (QuestionPanel) QuestionPanel->SetActive(false);
    bar->node().SetActive(false);
    InventoryManager::instance->SetVisibility(true, MergeType::None);

    Vec3 exit = node().Position();
    exit.z = beaten ? -kExitZ : kExitZ;
    drive_.Stop();
    drive_ = Tween::Move(node(), exit, 4).OnComplete([this] { node().SetActive(false); });

    if (Main::instance->ChallengerMod) {
        if (beaten) {
            IGMManager::instance->InGameReward(RewardType::Currency_Gem, kPrizeGems);
        } else {
            IGMManager::instance->InGameMessage("YOU LOST");
        }
    }
    if (CamManager::instance->currentID != CamID::Garage) CamManager::instance->SwitchCam(CamID::Side);
    CurrencyUI::instance->SetActive(true, false);
    // While a won part waits in place of the board, fitting it brings the wheel's button back.
    if (SpinManager::instance && Board::instance->visibility) SpinManager::instance->SpinButtonSetActive(true);
}

}  // namespace vantorq
