#pragma once

#include <vector>

#include "engine/scene/SceneLoader.h"

namespace vantorq {

/// The game's scenes, in the order of their indexes.
std::vector<SceneDefinition> GameScenes();

void ComposeLoadingScene(SceneBuilder& scene);
void ComposeGameScene(SceneBuilder& scene);
void ComposeGarageScene(SceneBuilder& scene);

}  // namespace vantorq
