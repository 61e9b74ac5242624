#include "content/scenes/game/GameObjects.h"

namespace vantorq {

void AddMergeObjects(SceneBuilder&) {}

}  // namespace vantorq
