#pragma once

#include "engine/scene/Routine.h"

namespace vantorq {

class TutorialManager;

/// The second level's lessons: fever again, the skill tree, and taking a tire off to merge it. Start it on the
/// tutorial.
Routine LevelTwoGuide(TutorialManager& tutorial);

}  // namespace vantorq
