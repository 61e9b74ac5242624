#include "content/panels/frame/FramePanels.h"
#include "content/scenes/Scenes.h"
#include "content/templates/frame/Managers.h"
#include "engine/scene/SceneBuilder.h"
#include "frame/audio/MusicManager.h"
#include "frame/flow/Loading.h"

namespace vantorq {

// All three outlast this scene.
void ComposeLoadingScene(SceneBuilder& scene) {
    Node& music = scene.Add(MakeMusic());
    scene.Add(MakeLoadingScreen()).Get<Loading>()->musicManager = music.Get<MusicManager>();
    scene.Add(MakeVideoSpot());
}

}  // namespace vantorq
