#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace vantorq {

class PublisherServices;

/// One run of the game: it opens the data folder of the launch options with the preference store and the local
/// services, and keeps the store on disk. Make it after the Engine and before the first scene loads.
class GameSession : public Object {
public:
    GameSession();
    ~GameSession() override;

    /// After every frame: writes the store in the background once a change is a few seconds old.
    void Update();
    /// Writes the store in the background, if it has changed: when a scene is unloaded.
    void Save();
    /// Writes the store now, if it has changed, and waits for every file still being written: on going to the
    /// background, and after Engine::Quit.
    void Flush();
    /// The store as its file holds it: one flat JSON object on one line.
    std::string PreferencesJson() const;

private:
    std::unique_ptr<PublisherServices> services_;
    /// Real seconds for which the store has held an unwritten change.
    float unsavedFor_ = 0;
};

}  // namespace vantorq
