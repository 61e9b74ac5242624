/*
 * Holds the race at the start line until a press, then sets it going. Show prepares the panel, and
 * in a regular race may bring up the head start panel as well; EnterRace closes both, starts the
 * race and uses the skills that the car has. The group's alpha doubles as the gate: at 0,
 * EnterRace returns at once.
 */
#include "screens/start/TapToStartPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTween.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/fever/FeverMode.h"
#include "race/ai/AIManager.h"
#include "race/boosters/RocketBase.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceManager.h"
#include "race/steering/PlayerSteering.h"
#include "screens/start/Booster.h"
#include "screens/start/HeadStartPanel.h"
#include "screens/start/OtherPlayersPanel.h"
#include "screens/start/StartFade.h"

namespace vantorq {
namespace {

/// In tanks.
constexpr float kHeadStartNitro = 1.5f;

}  // namespace

void TapToStartPanel::Awake() {
    if (!instance) instance = this;
}

void TapToStartPanel::SetActive(bool active) {
    active ? Show() : Close();
}

void TapToStartPanel::Show() {
    const bool isRegular = !RaceManager::instance->isRaceDrift;
    if (isRegular) {
        const bool hasLost = PreferenceManager::GetFirstFailed();
        if (hasLost) {
            UIManager::instance->headStartPanel->SetActive(true);
            HeadStartPanel::instance->SetActive(true);
        }
        SetText(hasLost);
    }
    HandAnimation();
    // While the boosters are being introduced, the race waits for them to be taken.
    AlphaController(!(isRegular && Booster::AreFree()));
}

void TapToStartPanel::Close() {
    if (!RaceManager::instance->isRaceDrift && UIManager::instance->headStartPanel->IsActiveInHierarchy()) {
        HeadStartPanel::instance->SetActive(false);
    }
    fade_.Stop();
    fade_ = UiTween::Fade(*group, 0, StartFade::kOut).OnComplete([this] { node().SetActive(false); });
    Main::instance->playerSteering->allowSwerve = true;
}

void TapToStartPanel::EnterRace() {
    if (group->alpha == 0) return;
    Close();

    RaceManager& race = *RaceManager::instance;
    // Only a race that is ready and not yet running is started; the nitro button and the skills
    // below do not depend on this.
    if (race.raceReady && !race.hasRaceStarted) {
        race.SetRace(true);
        AIManager::instance->AIcarsRoadLimitsActive(true);
        if (OtherPlayersPanel::instance) OtherPlayersPanel::instance->node().SetActive(false);
    }
    UIManager::instance->NosButtonActive(true);
    if (PlayerCar().haveNosSkill) FeverMode::instance->FillTank(kHeadStartNitro);
    if (PlayerCar().haveRocketSkill) PlayerCar().rocketBase->CallTripleRocketFire();
}

void TapToStartPanel::SetText(bool withoutBooster) {
    holdToStartText_no_boosters->SetActive(withoutBooster);
    holdToStartText->SetActive(!withoutBooster);
}

void TapToStartPanel::AlphaController(bool active) {
    // The previous fade is stopped first, or two tweens would write the same alpha.
    fade_.Stop();
    fade_ = UiTween::Fade(*group, active ? 1 : 0, StartFade::kIn);
}

void TapToStartPanel::HandAnimation() {
    constexpr float kPressedScale = 0.8f, kPressSeconds = 0.25f;
    // A ping-pong from an earlier showing may still be running, and stopping it can leave the hand
    // anywhere between 0.8 and 1, hence the reset. One press and release takes 2 × 0.25 = 0.5
    // seconds.
    Tween::StopAll(*hand);
    hand->SetScale(1);
    Tween::Scale(*hand, kPressedScale, kPressSeconds).SetEase(Ease::Linear).SetPingPong();
}

}  // namespace vantorq
