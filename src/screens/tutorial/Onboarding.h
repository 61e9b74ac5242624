#pragma once

#include "engine/scene/Routine.h"

namespace vantorq {

class TutorialManager;

/// The lessons of the first level: tap, buy, merge, fit, race and steer. Start them on the tutorial.
namespace Onboarding {

/// All of them, in order.
Routine InitAfterStart(TutorialManager& tutorial);
/// Shows that tapping the car fills the fever bar, up to the point where the hand starts to tap.
Routine PointAtCar(TutorialManager& tutorial);
/// Asks for a name, then leads to the start of the race.
Routine ActivateGoButtonTutorial(TutorialManager& tutorial, bool teachSteering);
Routine SwerveTutorial(TutorialManager& tutorial, bool isMainTutorial);

}  // namespace Onboarding

}  // namespace vantorq
