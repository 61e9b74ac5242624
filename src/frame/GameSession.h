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

    /// After every frame: reports the files written, and writes the store in the background once a change is a few
    /// seconds old. A file whose write failed is tried again as often.
    void Update();
    /// Writes the store in the background, if it has changed, and the save and the tuning record, if their last write
    /// failed: when a scene is unloaded.
    void Save();
    /// Writes now whatever the files do not hold yet, once the writer is done: on going to the background, and after
    /// Engine::Quit.
    void Flush();
    /// The store as its file holds it: one flat JSON object on one line.
    std::string PreferencesJson() const;

private:
    std::unique_ptr<PublisherServices> services_;
    /// Real seconds for which the store or a file of the data hub has not been on the disk.
    float unsavedFor_ = 0;
};

}  // namespace vantorq
