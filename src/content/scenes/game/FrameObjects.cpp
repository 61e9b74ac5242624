#include "content/scenes/game/GameObjects.h"

namespace vantorq {

void AddFrameObjects(SceneBuilder&) {}

}  // namespace vantorq
