/*
 * Keeps the hand on the free boosters until the car has both skills, first on the speed booster
 * and then on the head start. The choice is made anew each frame, so the hand jumps on as soon as
 * the first skill is there.
 */
#include "race/drive/PlayerCar.h"
#include "screens/start/Booster.h"
#include "screens/start/BoosterManager.h"
#include "screens/start/TapToStartPanel.h"
#include "screens/tutorial/HandAnimator.h"
#include "screens/tutorial/Introductions.h"
#include "screens/tutorial/TutorialManager.h"

namespace vantorq {
namespace {

const Booster* FindBooster(BoosterType type) {
    for (const Booster* booster : BoosterManager::instance->boosters) {
        if (booster->boosterType == type) return booster;
    }
    return nullptr;
}

}  // namespace

Routine Introductions::FreeBoosters(TutorialManager& tutorial) {
    // Otherwise Update would pull the hand off the booster.
    tutorial.StopGliding();
    tutorial.ShowHand(true);
    tutorial.handAnimator->Play(Gesture::kTapFast);
    while (!PlayerCar().haveSpeedBoosterSkill || !PlayerCar().haveNosSkill) {
        const BoosterType next = PlayerCar().haveSpeedBoosterSkill ? BoosterType::HeadStart : BoosterType::SpeedBooster;
        // If no such booster exists, the hand stays put and the wait goes on.
        if (const Booster* booster = FindBooster(next))
            tutorial.handAnimator->hand->SetPosition(booster->node().Position());
        co_await NextFrame();
    }
    tutorial.RestHand();
    TapToStartPanel::instance->SetText(false);
    TapToStartPanel::instance->AlphaController(true);
}

}  // namespace vantorq
