/*
 * Builds the engine, then the session, then asks for the first scene. On the way out the engine
 * quits before the session is flushed.
 */
#include "app/Game.h"

#include "content/scenes/Scenes.h"
#include "frame/GameSession.h"
#include "frame/shared/SceneIndex.h"

namespace vantorq {

Game::Game(const Options& options) : engine_(options.seed, GameScenes()) {
    // Set before the session is made, so that its constructor can already read these options.
    LaunchOptions::Current() = options.launch;
    session_ = std::make_unique<GameSession>();
    SceneLoader::Load(SceneIndex::kLoading);
}

Game::~Game() {
    engine_.Quit();
    session_->Flush();
}

void Game::RunFrame(float seconds, const std::function<void()>& draw) {
    engine_.RunFrame(seconds, draw);
    session_->Update();
}

void Game::SetInBackground(bool hidden) {
    engine_.SetInBackground(hidden);
    if (hidden) session_->Flush();
}

}  // namespace vantorq
