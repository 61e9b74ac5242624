#pragma once

#include "engine/scene/Routine.h"

namespace vantorq {

class TutorialManager;

/// The short lessons that come with a new feature.
namespace Introductions {

Routine Challenger(TutorialManager& tutorial);
Routine ActivateDriftTutorial(TutorialManager& tutorial);
Routine InitNos(TutorialManager& tutorial);
Routine FreeBoosters(TutorialManager& tutorial);
/// The first visit to the car shop.
Routine ContinueAfterLoad(TutorialManager& tutorial);

}  // namespace Introductions

}  // namespace vantorq
