#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace vantorq {

class SceneBuilder;

struct SceneDefinition {
    std::string name;
    std::function<void(SceneBuilder&)> compose;
};

/// Replaces the scene by another, addressed by its index. The change happens as the next frame begins: the old scene
/// dies, but for its persistent roots, and then the new one wakes and starts.
class SceneLoader {
public:
    /// The progress of a held load that is ready and waits to be released.
    static constexpr float kReady = 0.9f;

    explicit SceneLoader(std::vector<SceneDefinition> scenes);
    ~SceneLoader();

    static void Load(int index);
    /// Begins a load that waits for Release.
    static void LoadHeld(int index);
    static void Release();
    /// Of the pending load: 0 in the frame of the request, then kReady. 1 when none is pending.
    static float Progress();

    /// -1 before the first load.
    static int ActiveIndex() { return current_->activeIndex_; }
    static std::string_view ActiveName();

    /// Raised when the old scene has died, before the new one is built.
    static Event<>& OnUnloaded() { return current_->onUnloaded_; }
    /// Raised with the index when the new scene has woken, before it starts.
    static Event<int>& OnLoaded() { return current_->onLoaded_; }

private:
    friend class Engine;

    struct Request {
        int index;
        bool held;
        uint64_t frame;
    };

    void Ask(int index, bool held);
    void SwitchIfDue();

    static inline SceneLoader* current_ = nullptr;

    std::vector<SceneDefinition> scenes_;
    std::optional<Request> request_;
    int activeIndex_ = -1;
    Event<> onUnloaded_;
    Event<int> onLoaded_;
};

}  // namespace vantorq
