/*
 * Plays the lesson in which a challenger offers a race. Challenger runs two steps in turn: the
 * hand points at the challenge button until the race is on or the offer lapses, and then, if it is
 * on, the hand shows merge drags on the board. Either way the lesson is recorded as played, the
 * race button is enabled and the tutorial's node is switched off.
 */
#include "frame/store/PreferenceManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "race/flow/RaceDifficultyManager.h"
#include "screens/hints/ObjectiveManager.h"
#include "screens/tutorial/HandAnimator.h"
#include "screens/tutorial/Introductions.h"
#include "screens/tutorial/Landmarks.h"
#include "screens/tutorial/TutorialManager.h"

namespace vantorq {
namespace {

/// Seconds for which the challenger waits to be answered.
constexpr float kPatience = 1000;
constexpr float kArrivalSeconds = 2;
constexpr float kLaunchSeconds = 1;
// The question mark is small and on the move, so the hand is too.
constexpr float kHandSize = 0.5f;
constexpr float kHandHaste = 3;

/// Until the challenge is accepted, or the challenger gives up waiting.
Routine ActivateQuestion(TutorialManager& tutorial) {
    const Ref challenge = ChallengerCarManager::Instance;
    challenge->CallChallengerCarActiveOP(0, kPatience);
    const Ref banner = ObjectiveManager::instance->PrintNosMergeIntro(UIZone::Top);
    co_await Seconds(kArrivalSeconds);

    tutorial.handSpeed *= kHandHaste;
    tutorial.handAnimator->Play(Gesture::kTap);
    tutorial.handAnimator->SetSize(kHandSize);
    bool hasArrived = false;
    // The challenger may not be active yet when the loop begins, so its being inactive ends the
    // wait once it has been seen active, and not before.
    while (!challenge->car->IsRace && (challenge->isChallengerActive || !hasArrived)) {
        hasArrived = challenge->isChallengerActive;
        tutorial.ShowHand(hasArrived);
        if (hasArrived && challenge->button) tutorial.PointAt(ScreenPoint::InWorld(*challenge->button));
        co_await NextFrame();
    }
    tutorial.StopGliding();
    tutorial.RestHand();
    banner->Disable();
}

Routine ActivateDragMerge(TutorialManager& tutorial) {
    const Ref banner = ObjectiveManager::instance->PrintNosMerge(UIZone::Mergeboard_Legacy);
    bool isFirst = true;
    while (ChallengerCarManager::Instance->canvas->IsActiveInHierarchy()) {
        const auto pair = MergeBoard::instance->GetSameLevelShiftSlots();
        // No result at all ends the lesson, while an empty one hides the hand and looks again next
        // frame, as a pair may still turn up.
        if (!pair) break;
        tutorial.ShowHand(!pair->empty());
        if (pair->empty()) {
            co_await NextFrame();
            continue;
        }
        const Vec2 from = ScreenPoint::OnBoard(pair->front()->node());
        const Vec2 to = ScreenPoint::OnBoard(pair->back()->node());
        if (isFirst) tutorial.SetSlowMotion(true);
        co_await tutorial.DemonstrateDrag(from, to, TutorialManager::kDragSeconds, CurveType::Exponential);
        // The first drag alone is shown in slow motion; the exchange clears the flag, so later
        // rounds run at normal speed.
        if (std::exchange(isFirst, false)) tutorial.SetSlowMotion(false);
    }
    tutorial.RestHand();
    banner->Disable();
}

}  // namespace

Routine Introductions::Challenger(TutorialManager& tutorial) {
    co_await ActivateQuestion(tutorial);
    if (ChallengerCarManager::Instance->car->IsRace) {
        co_await Seconds(kLaunchSeconds);
        co_await ActivateDragMerge(tutorial);
    }
    PreferenceManager::SetDragTutorial(true);
    RaceDifficultyManager::instance->SetRaceButton(true);
    tutorial.node().SetActive(false);
}

}  // namespace vantorq
