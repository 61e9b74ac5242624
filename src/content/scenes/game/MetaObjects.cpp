#include "content/scenes/game/GameObjects.h"

namespace vantorq {

void AddMetaObjects(SceneBuilder&) {}

}  // namespace vantorq
