#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "frame/shared/RewardType.h"

namespace vantorq {

class Image;
class Label;

/// Unlocks a new kind of part, and shows the banner that announces it.
class UnlockModManager : public Component {
public:
    static inline Ref<UnlockModManager> instance;

    /// The banner's pictures; one is shown at a time.
    Ref<Node> exhaust, engine, spoiler, drift;
    Ref<Label> text;
    /// The rays that turn behind the picture.
    Ref<Node> fx;
    /// Carries the CanvasGroup that fades.
    Ref<Node> banner;

    static void SetUnlock(RewardType type);
    void SetUnlockUI(RewardType type);
    void SetCanvas(bool active);

private:
    void Awake() override;
    void Update() override;
    void Announce(Node& picture, std::string_view what);
};

}  // namespace vantorq
