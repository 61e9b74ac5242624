#include "content/scenes/game/GameObjects.h"

namespace vantorq {

void AddTrackObjects(SceneBuilder&) {}

}  // namespace vantorq
