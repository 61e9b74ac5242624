/*
 * Pairs each scene's name with the function that composes it.
 */
#include "content/scenes/Scenes.h"

namespace vantorq {

std::vector<SceneDefinition> GameScenes() {
    return {{"Loading", ComposeLoadingScene}, {"Game", ComposeGameScene}, {"Garage", ComposeGarageScene}};
}

}  // namespace vantorq
