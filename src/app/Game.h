#pragma once

#include <functional>
#include <memory>

#include "app/Options.h"
#include "engine/Engine.h"

namespace vantorq {

class GameSession;

/// The whole game but for its window and its sound device. It opens on the loading scene, and quits and saves when it
/// dies.
class Game {
public:
    explicit Game(const Options& options);
    ~Game();

    void RunFrame(float seconds, const std::function<void()>& draw = {});
    void SetInBackground(bool hidden);
    GameSession& Session() const { return *session_; }

private:
    Engine engine_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace vantorq
