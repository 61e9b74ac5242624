#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vantorq {

class Image;
class Label;

/// The rewarded video: a short full-screen spot for the game's own cars. The game stands still behind it. It ends by
/// itself as watched; closed early, it was not.
class VideoSpot : public Component {
public:
    static constexpr float kLength = 5;
    static inline Ref<VideoSpot> instance;

    Ref<Node> screen;
    /// The whole seconds left, and their share.
    Ref<Label> countdown;
    Ref<Image> countdownRing;

    static bool IsShowing() { return instance && instance->playing_.IsRunning(); }

    void Show(std::function<void(bool watched)> onResult);
    void Close() { End(false); }

private:
    void Awake() override;

    Routine Play();
    void End(bool watched);

    std::function<void(bool)> onResult_;
    RoutineHandle playing_;
    float scaleBefore_ = 1;
};

}  // namespace vantorq
