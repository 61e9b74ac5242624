#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace vantorq {

class RankRewardViewer;

/// The win screen's list of rewards, one row to a place.
class RankRewardViewManager : public Component {
public:
    static inline Ref<RankRewardViewManager> instance;

    Sprite activeRankSprite, inactiveRankSprite;

    void Init(int playerRank, bool hideOthers);
    RankRewardViewer* GetActiveRewardViewer() const;

private:
    void Awake() override { instance = this; }

    std::vector<Ref<RankRewardViewer>> ranks_;
};

}  // namespace vantorq
