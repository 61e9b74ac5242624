#include "content/scenes/game/GameObjects.h"

namespace vantorq {

void AddShowroomObjects(SceneBuilder&) {}

}  // namespace vantorq
