/*
 * Takes the cars from the grid into the race. EnterStartLine starts Countdown, which waits
 * briefly, locks the rivals and arms the cars; SetRace then switches the player, the rivals, the
 * screen and the sounds over. SetRace should come after Countdown's lock, or the lock would land
 * on rivals that have just been released.
 */
#include "race/flow/RaceManager.h"

#include "engine/scene/Scene.h"
#include "engine/spline/SplineProjector.h"
#include "frame/audio/SoundManager.h"
#include "frame/flow/UIManager.h"
#include "frame/settings/HapticManager.h"
#include "merge/visuals/ModParticlesManager.h"
#include "race/ai/AIManager.h"
#include "race/camera/CamManager.h"
#include "race/drift/DriftController.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RankManager.h"
#include "race/flow/RankUI.h"
#include "screens/hud/TopSpeedManager.h"
#include "screens/start/TapToStartPanel.h"
#include "track/road/Chunk.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {

Routine RaceManager::Countdown() {
    // Long enough for the rivals to settle on their springs.
    co_await Seconds(0.1f);
    AIManager::instance->CarsChangeConstraints(Lock::All);

    const Chunk* finish = ChunkGenerator::instance->GetFinishChunk();
    for (EngineController* car : Scene::FindAll<EngineController>()) {
        // Without a finish piece a car keeps the finish line it had, but is still armed below.
        if (finish && finish->finishLinePos) car->finishLine = finish->finishLinePos->Get<SplineProjector>();
        car->detectorActive = true;
    }
}

void RaceManager::SetRace(bool start) {
    hasRaceStarted = start;
    HapticManager::Haptic(0.5f);
    SoundManager::Play(SoundFX::TiresScreech, 0.8f);
    SoundManager::instance->SetCrowdSound(false);
    CamManager::instance->PlayCamShake(0.5f, 1.5f);

    PlayerCar().SetRaceMode(start);
    // A drift race shows the drift bar in place of the progress bar and hides the player's place.
    // It also skips the release of the constraints, so rivals that Countdown locked are not freed
    // here.
    if (isRaceDrift) {
        DriftController::instance->SetActive(start);
        UIManager::instance->SetDriftProgressBar(true);
        RankManager::instance->SetActivePlayerRank(false);
    } else {
        UIManager::instance->SetProgressBar(true);
        AIManager::instance->CarsChangeConstraints(Lock::None);
    }
    TapToStartPanel::instance->SetActive(false);
    AIManager::instance->SetRaceMode(start);
    ModParticlesManager::instance->RaceModeActive();
    // A call with false leaves the speed display as it is.
    if (start) TopSpeedManager::instance->SetEnabled(true);
}

}  // namespace vantorq
