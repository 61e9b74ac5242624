#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class RankRewardViewer;

/// The win screen's list of rewards, one row to a place.
class RankRewardViewManager : public Component {
public:
    static inline Ref<RankRewardViewManager> instance;

    Color activeRankColor, inactiveRankColor;

    void Init(int playerRank, bool hideOthers);
    RankRewardViewer* GetActiveRewardViewer() const;

private:
    void Awake() override { instance = this; }

    std::vector<Ref<RankRewardViewer>> ranks_;
};

}  // namespace vantorq
