#include "content/scenes/game/GameObjects.h"

namespace vantorq {

void AddScreenObjects(SceneBuilder&) {}

}  // namespace vantorq
