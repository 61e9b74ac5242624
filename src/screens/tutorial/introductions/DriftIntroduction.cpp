/*
 * Leads the player to the drift level and then teaches swerving there. The hand points at the
 * drift button until the race is about to start, and rests from then on. Once the race has
 * started, the swerve lesson begins and the hint text stays up until the level is completed.
 */
#include "engine/core/Log.h"
#include "frame/flow/Main.h"
#include "race/flow/RaceManager.h"
#include "screens/start/LevelSelectionButton.h"
#include "screens/start/LevelSelectionPanel.h"
#include "screens/tutorial/HandAnimator.h"
#include "screens/tutorial/Introductions.h"
#include "screens/tutorial/Landmarks.h"
#include "screens/tutorial/Onboarding.h"
#include "screens/tutorial/TutorialManager.h"

namespace vantorq {

Routine Introductions::ActivateDriftTutorial(TutorialManager& tutorial) {
    const Ref race = RaceManager::instance;
    while (!race->hasRacePreStarted) {
        const bool isChoosing = LevelSelectionPanel::instance->levelPathPanel->IsActive();
        tutorial.PointAt(ScreenPoint::OfUi(LevelSelectionPanel::instance->levelDriftButton->node()));
        tutorial.ShowHand(isChoosing);
        tutorial.handAnimator->Play(isChoosing ? Gesture::kTap : Gesture::kIdle);
        co_await NextFrame();
    }
    tutorial.RestHand();
    while (!race->hasRaceStarted) co_await NextFrame();

    // Started rather than awaited, so that the wait below for the end of the level runs alongside
    // it.
    tutorial.StartRoutine(Onboarding::SwerveTutorial(tutorial, false));
    tutorial.driftTutorialText->SetActive(true);
    while (!Main::instance->isLevelCompleted) co_await NextFrame();
    Log::Info("is level completed? True");
    tutorial.driftTutorialText->SetActive(false);
}

}  // namespace vantorq
