/*
 * Starts the race from a skill button and uses that skill at once. Both presses go through
 * StartRace first, so the race is entered before the tank is filled or the rockets are called.
 */
#include "screens/start/SkillPanelSlot.h"

#include "merge/fever/FeverMode.h"
#include "race/boosters/RocketBase.h"
#include "race/drive/PlayerCar.h"
#include "race/steering/PlayerSteering.h"
#include "screens/start/HeadStartPanel.h"
#include "screens/start/TapToStartPanel.h"

namespace vantorq {
namespace {

void StartRace() {
    HeadStartPanel::instance->AllButtonsDeActive();
    HeadStartPanel::instance->SetActive(false);
    TapToStartPanel::instance->SetActive(false);
    // Follows in the same call as the fade-out, since EnterRace does nothing once the panel's
    // alpha has reached 0.
    TapToStartPanel::instance->EnterRace();
}

}  // namespace

void SkillPanelSlot::NOSpress() {
    // Time for the finger to get from the button to the road.
    constexpr float kBrakeLockSeconds = 0.25f;
    StartRace();
    FeverMode::instance->FillTank(1);
    PlayerCar().isBraking = false;
    PlayerSteering& steering = *Main::instance->playerSteering;
    steering.StartRoutine(steering.BrakingLockController(kBrakeLockSeconds));
}

void SkillPanelSlot::RocketPress() {
    StartRace();
    PlayerCar().rocketBase->CallTripleRocketFire();
}

}  // namespace vantorq
