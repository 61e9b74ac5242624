/*
 * Takes the game from the merge screen into a challenger round and back. On the way in, the board
 * and the merge controller change mode before the screen fades out and the camera moves to the
 * race. On the way out, the parts return before the screen fades in, and the extra speed of the
 * road and traffic is dropped. ChallengerMod is up between the two calls, and both directions use
 * the same fade.
 */
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "merge/MergeController.h"
#include "merge/board/Board.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/fever/FeverMode.h"
#include "merge/hud/MergeUI.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "meta/traffic/IdleTrafficCarsManager.h"
#include "race/camera/CamManager.h"
#include "race/camera/FOVmanager.h"
#include "race/drive/PlayerController.h"
#include "track/road/ChunkGenerator.h"

// Main's way into a challenger round and out of it again.
namespace vantorq {
namespace {

constexpr float kQuickFade = 0.2f;
constexpr float kSlowFade = 0.5f;
/// Tells the idle road and its traffic to drop all their extra speed.
constexpr int kResetExtraSpeed = -1;

// The stats canvas takes the quick fade whatever `seconds` says: on the way back the other
// canvases get 0.5 seconds and the stats 0.2.
void FadeMergeScreen(float alpha, float seconds) {
    UIManager::instance->SetCanvasGroupAlpha(alpha, seconds);
    UIManager::instance->SetStatsCanvasAlpha(alpha, kQuickFade);
    MergeUI::instance->SetCanvasGroupAlpha(alpha, seconds);
    FeverMode::instance->SetCanvasGroupAlpha(alpha, seconds);
}

}  // namespace

void Main::ChallengeModActiveOP() {
    Board::instance->ChallengeModActive(true);
    MergeController::instance->ChallengeModActiveOP();
    UIManager::instance->ProgressChallengerActive();
    FadeMergeScreen(0, kQuickFade);
    CamManager::instance->SwitchCam(CamID::ChallengerRace);
    ChallengerCarManager::Instance->TimeSliderDestroy();
    FOVmanager::Instance->active = true;
    ChallengerMod = true;
}

void Main::ChallengeModEndOP() {
    InventoryManager::instance->SetVisibility(true, MergeType::None);
    MergeBoard::instance->ChallengeModEndOP();
    ChallengerCarManager::Instance->ChallengerEndOP();
    ChallengerMod = false;
    MergeController::instance->OldItemsActiveOP();
    FadeMergeScreen(1, kSlowFade);
    // Once more, for the highlights of the parts that have just come back.
    MergeBoard::instance->ChallengeModEndOP();
    playerController->DragCanvasSetActive(false);
    ChunkGenerator::instance->UpdateExtraSpeed(kResetExtraSpeed);
    // Idle traffic may be absent from a scene, so it alone is tested here; the other managers must
    // exist when the round ends.
    if (IdleTrafficCarsManager::Instance) IdleTrafficCarsManager::Instance->UpdateExtraSpeed(kResetExtraSpeed);
    FOVmanager::Instance->active = false;
    ChallengerCar::Instance->IsRace = false;
}

}  // namespace vantorq
