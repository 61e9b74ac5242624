/*
 * Runs the lessons for single features as routines: the challenger, drift, the NOS skill, the free
 * boosters and the car shop. They watch the game's own state frame by frame, keep the hand on the
 * thing to tap and move on when that state changes. They share the TutorialManager's hand, so its
 * speed, size and gesture carry over from one step to the next.
 */
#include "screens/tutorial/Introductions.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/hud/MergeUI.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "meta/shop/GarageManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/TabButton.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/flow/RaceManager.h"
#include "screens/PlayerCar.h"
#include "screens/hints/ObjectiveManager.h"
#include "screens/skills/NosCanvas.h"
#include "screens/skills/SkillButton.h"
#include "screens/start/Booster.h"
#include "screens/start/BoosterManager.h"
#include "screens/start/LevelSelectionButton.h"
#include "screens/start/LevelSelectionPanel.h"
#include "screens/start/TapToStartPanel.h"
#include "screens/tutorial/HandAnimator.h"
#include "screens/tutorial/Landmarks.h"
#include "screens/tutorial/Onboarding.h"
#include "screens/tutorial/TutorialManager.h"

namespace vantorq {
namespace {

/// Until the challenge is accepted, or the challenger gives up waiting.
Routine ActivateQuestion(TutorialManager& tutorial) {
    constexpr float kPatience = 1000;
    const Ref challenge = ChallengerCarManager::Instance;
    challenge->CallChallengerCarActiveOP(0, kPatience);
    const Ref banner = ObjectiveManager::instance->PrintNosMergeIntro(UIZone::Top);
    co_await Seconds(2);

    // The speed and the size are both multiplied, not set: a second run on the same hand would
    // give nine times the speed and a quarter of the size.
    tutorial.handSpeed *= 3;
    tutorial.handAnimator->Play(Gesture::kTap);
    tutorial.handAnimator->SetSize(0.5f);
    bool hasArrived = false;
    // Here hasArrived still holds the last frame's state. Before the challenger comes it is false
    // and the wait goes on; once it is true, an inactive challenger has left, and the loop ends.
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

// Shows the drag for as long as the challenger's canvas is up. No value from
// GetSameLevelShiftSlots ends the lesson, while an empty one only hides the hand until a pair is
// found.
Routine ActivateDragMerge(TutorialManager& tutorial) {
    const Ref banner = ObjectiveManager::instance->PrintNosMerge(UIZone::Mergeboard_Legacy);
    bool isFirst = true;
    while (ChallengerCarManager::Instance->canvas->IsActiveInHierarchy()) {
        const auto pair = MergeBoard::instance->GetSameLevelShiftSlots();
        if (!pair) break;
        tutorial.ShowHand(!pair->empty());
        if (pair->empty()) {
            co_await NextFrame();
            continue;
        }
        const Vec2 from = ScreenPoint::OnBoard(pair->front()->node());
        const Vec2 to = ScreenPoint::OnBoard(pair->back()->node());
        // Only the first demonstration runs in slow motion; the exchange below clears the flag and
        // so restores the speed just once.
        if (isFirst) tutorial.SetSlowMotion(true);
        co_await tutorial.DemonstrateDrag(from, to, 0.5f, CurveType::Exponential);
        if (std::exchange(isFirst, false)) tutorial.SetSlowMotion(false);
    }
    tutorial.RestHand();
    banner->Disable();
}

const Booster* FindBooster(BoosterType type) {
    for (const Booster* booster : BoosterManager::instance->boosters) {
        if (booster->boosterType == type) return booster;
    }
    return nullptr;
}

bool CanUseSkill() {
    return PreferenceManager::GetSkillCount() > 0 || ADManager::IsAdReady();
}

}  // namespace

Routine Introductions::Challenger(TutorialManager& tutorial) {
    co_await ActivateQuestion(tutorial);
    if (ChallengerCarManager::Instance->car->IsRace) {
        co_await Seconds(1);
        co_await ActivateDragMerge(tutorial);
    }
    // Written whether or not the challenge was accepted, so letting it pass counts as having had
    // the lesson.
    PreferenceManager::SetDragTutorial(true);
    RaceDifficultyManager::instance->SetRaceButton(true);
    tutorial.node().SetActive(false);
}

Routine Introductions::Drift(TutorialManager& tutorial) {
    const Ref race = RaceManager::instance;
    // The choice can open and close while this waits, so the hand is shown or hidden anew each
    // frame.
    while (!race->hasRacePreStarted) {
        const bool isChoosing = LevelSelectionPanel::instance->levelPathPanel->IsActive();
        tutorial.PointAt(ScreenPoint::OfUi(LevelSelectionPanel::instance->levelDriftButton->node()));
        tutorial.ShowHand(isChoosing);
        tutorial.handAnimator->Play(isChoosing ? Gesture::kTap : Gesture::kIdle);
        co_await NextFrame();
    }
    tutorial.RestHand();
    while (!race->hasRaceStarted) co_await NextFrame();

    // Started beside this routine, not awaited, because the text below has to come up at once and
    // stay until the level is completed.
    tutorial.StartRoutine(Onboarding::SwerveTutorial(tutorial, false));
    tutorial.driftTutorialText->SetActive(true);
    while (!Main::instance->isLevelCompleted) co_await NextFrame();
    Log::Info("is level completed? True");
    tutorial.driftTutorialText->SetActive(false);
}

Routine Introductions::Nos(TutorialManager& tutorial) {
    while (!RaceManager::instance->hasRaceStarted) co_await NextFrame();
    const Ref hud = UIManager::instance;
    hud->nosButton->SetActive(false);
    co_await Seconds(5);
    hud->nosButton->SetActive(true);
    // Leaves with the button back in place, before time is slowed and without marking the lesson
    // as played.
    if (!CanUseSkill()) co_return;

    const Ref panel = NosCanvas::instance;
    tutorial.ShowHand(true);
    tutorial.handAnimator->Play(Gesture::kTapFast);
    tutorial.PointAt(ScreenPoint::OfUi(*hud->nosButton));
    hud->tapToSkillPanel->SetActive(true);
    tutorial.SetSlowMotion(true);
    while (!panel->panelActive) co_await NextFrame();

    hud->tapToSkillPanel->SetActive(false);
    // The panel cannot be dismissed until the skill has been tried.
    panel->filtersGroupBlocksRaycasts(false);
    // Slow motion and the hand last until the panel closes.
    while (panel->panelActive) {
        tutorial.PointAt(ScreenPoint::OfUi(panel->GetSkillButton(SkillType::NOS)->node()));
        co_await NextFrame();
    }
    tutorial.RestHand();
    PreferenceManager::SetNosTutorialPlayed();
    tutorial.SetSlowMotion(false);
}

Routine Introductions::FreeBoosters(TutorialManager& tutorial) {
    tutorial.StopGliding();
    tutorial.ShowHand(true);
    tutorial.handAnimator->Play(Gesture::kTapFast);
    while (!PlayerCar().haveSpeedBoosterSkill || !PlayerCar().haveNosSkill) {
        // The speed booster comes first. With haveSpeedBoosterSkill set, the hand moves on to the
        // head start and stays there until haveNosSkill is set too.
        const BoosterType next = PlayerCar().haveSpeedBoosterSkill ? BoosterType::HeadStart : BoosterType::SpeedBooster;
        if (const Booster* booster = FindBooster(next))
            tutorial.handAnimator->hand->SetPosition(booster->node().Position());
        co_await NextFrame();
    }
    tutorial.RestHand();
    TapToStartPanel::instance->SetText(false);
    // In a regular race TapToStartPanel keeps its alpha at 0 while the boosters are free, and
    // ignores presses then; raising it lets the race begin.
    TapToStartPanel::instance->AlphaController(true);
}

Routine Introductions::CarShop(TutorialManager& tutorial) {
    Log::Info("it's a garage -------------------------------- ");
    while (!GarageManager::instance || !GarageManager::instance->isReady) co_await NextFrame();
    const Ref garage = GarageManager::instance;
    const Ref shop = ShopManager::instance;
    // With nothing to buy there would be no way out.
    if (!garage->GetFirstPurchaseButton()) co_return;

    tutorial.handSpeed = 6;
    garage->continueButton->SetActive(false);
    shop->SetScrollFreeze(true);
    // The lesson starts on tab 1, so the hand first points at tab 0, and at the purchase button
    // once that tab is open.
    shop->GetTabButton(1).GetInChildren<TabButton>()->OnClick();
    tutorial.ShowHand(true);
    tutorial.handAnimator->Play(Gesture::kTap);
    // A purchase is recognised by the gems: with 500 at the start, the loop runs while the count
    // is still 500 and ends on any change.
    for (const int gems = garage->gem; garage->gem == gems;) {
        tutorial.PointAt(
            ScreenPoint::OfUi(shop->IsTabOpen(0) ? *garage->GetFirstPurchaseButton() : shop->GetTabButton(0)));
        co_await NextFrame();
    }
    garage->continueButton->SetActive(true);
    shop->SetScrollFreeze(false);
    PreferenceManager::SetGarageTutorial(true);
    // Comes last, since it takes the tutorial's own node with it.
    tutorial.node().Parent()->Destroy();
}

}  // namespace vantorq
