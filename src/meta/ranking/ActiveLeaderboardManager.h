#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vantorq {

class ActiveLeaderboardSlot;
class CanvasGroup;

/// The merge screen's strip that shows the player among the nearest rivals of the world ranking.
class ActiveLeaderboardManager : public Component {
public:
    static inline Ref<ActiveLeaderboardManager> Instance;

    /// The rival ahead, the player, and the two rivals behind.
    std::array<Ref<ActiveLeaderboardSlot>, 4> slots;
    Ref<CanvasGroup> group;

    /// The player has just overtaken the rival ahead.
    void SlotsUpdate();
    void SetVisibility(bool active, float time);

private:
    void Awake() override;
    void Start() override { CreateBoard(); }

    void CreateBoard();

    Tween fade_;
};

}  // namespace vantorq
