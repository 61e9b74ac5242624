#include "content/scenes/game/GameObjects.h"

namespace vantorq {

void AddRaceObjects(SceneBuilder&) {}

}  // namespace vantorq
