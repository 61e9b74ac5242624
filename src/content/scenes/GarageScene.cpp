#include "content/scenes/Scenes.h"

namespace vantorq {

void ComposeGarageScene(SceneBuilder&) {}

}  // namespace vantorq
