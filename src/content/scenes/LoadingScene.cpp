/*
 * Composes the first scene: music, a loading screen that holds on to the music's manager, and the
 * video spot.
 */
#include "content/panels/devtools/DeveloperPanels.h"
#include "content/panels/frame/FramePanels.h"
#include "content/scenes/Scenes.h"
#include "content/templates/frame/Managers.h"
#include "engine/scene/SceneBuilder.h"
#include "frame/audio/MusicManager.h"
#include "frame/flow/Loading.h"
#include "frame/shared/LaunchOptions.h"

namespace vantorq {

// The music, the loading screen and the video spot outlast this scene.
void ComposeLoadingScene(SceneBuilder& scene) {
    Node& music = scene.Add(MakeMusic());
    Loading& loading = *scene.Add(MakeLoadingScreen()).Get<Loading>();
    loading.musicManager = music.Get<MusicManager>();
    scene.Add(MakeVideoSpot());
    if (LaunchOptions::Current().developerTools) {
        loading.debugCanvas = scene.Add(MakeTuningEditor());
        // With developer tools on, the tuning editor takes the screen first, so the loading panel
        // must not cover it.
        loading.loadingPanel->SetActive(false);
    }
}

}  // namespace vantorq
