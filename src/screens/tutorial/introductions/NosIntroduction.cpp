/*
 * Teaches the skill button during a race. InitNos hides the button for the first seconds after the
 * start, shows it, and then runs the hand's lesson if a skill can be used. The lesson slows the
 * game, points at the button until the skill panel opens and at the NOS skill until it closes,
 * then records itself as played.
 */
#include "frame/ads/ADManager.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"
#include "race/flow/RaceManager.h"
#include "screens/skills/NosCanvas.h"
#include "screens/skills/SkillButton.h"
#include "screens/tutorial/HandAnimator.h"
#include "screens/tutorial/Introductions.h"
#include "screens/tutorial/Landmarks.h"
#include "screens/tutorial/TutorialManager.h"

namespace vantorq {
namespace {

bool CanUseSkill() {
    // Either a skill in stock or an ad ready to show is enough for the lesson.
    return PreferenceManager::GetSkillCount() > 0 || ADManager::IsAdReady();
}

Routine ActivateTapTapOnNos(TutorialManager& tutorial) {
    const Ref hud = UIManager::instance;
    const Ref panel = NosCanvas::instance;
    tutorial.ShowHand(true);
    tutorial.handAnimator->Play(Gesture::kTapFast);
    hud->tapToSkillPanel->SetActive(true);
    tutorial.SetSlowMotion(true);
    // Pointed at afresh each frame, so that the hand finds the button again when the screen changes.
    while (!panel->panelActive) {
        tutorial.PointAt(ScreenPoint::OfUi(*hud->nosButton));
        co_await NextFrame();
    }

    hud->tapToSkillPanel->SetActive(false);
    // The panel cannot be dismissed until the skill has been tried.
    panel->filtersGroupBlocksRaycasts(false);
    while (panel->panelActive) {
        tutorial.PointAt(ScreenPoint::OfUi(panel->GetSkillButton(SkillType::NOS)->node()));
        co_await NextFrame();
    }
    panel->filtersGroupBlocksRaycasts(true);
    tutorial.RestHand();
    PreferenceManager::SetNosTutorialPlayed();
    tutorial.SetSlowMotion(false);
}

}  // namespace

Routine Introductions::InitNos(TutorialManager& tutorial) {
    constexpr float kWarmUpSeconds = 5;
    while (!RaceManager::instance->hasRaceStarted) co_await NextFrame();
    const Ref hud = UIManager::instance;
    hud->nosButton->SetActive(false);
    co_await Seconds(kWarmUpSeconds);
    hud->nosButton->SetActive(true);
    // With neither, the button stays visible, but the lesson is skipped and not recorded here as
    // played.
    if (CanUseSkill()) co_await ActivateTapTapOnNos(tutorial);
}

}  // namespace vantorq
