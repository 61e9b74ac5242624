#include "content/scenes/Scenes.h"
#include "content/scenes/game/GameObjects.h"

namespace vantorq {

void ComposeGameScene(SceneBuilder& scene) {
    AddFrameObjects(scene);
    AddRaceObjects(scene);
    AddTrackObjects(scene);
    AddMergeObjects(scene);
    AddScreenObjects(scene);
    AddMetaObjects(scene);
    AddShowroomObjects(scene);
}

}  // namespace vantorq
