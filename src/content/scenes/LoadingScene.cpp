#include "content/scenes/Scenes.h"

namespace vantorq {

void ComposeLoadingScene(SceneBuilder&) {}

}  // namespace vantorq
