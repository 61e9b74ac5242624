#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class RankUI;

/// Hands out the live places. The rivals' markers must lie below its node.
class RankManager : public Component {
public:
    static inline Ref<RankManager> instance;

    Ref<RankUI> playerRank;
    /// Added to every place.
    int preExistingPlayerCount = 0;

    void Init();
    void SetActivePlayerRank(bool activate);
    /// 1 is first. In a drift race the place is earned by points.
    int GetPlayerRank() const;
    /// The place that so much of the drift goal (0..1) earns.
    static int DriftRank(float progress);

private:
    void Awake() override { instance = this; }
    void Update() override;

    /// The leader first.
    std::vector<Ref<RankUI>> ranks_;
    bool placesHandedOut_ = false;
};

}  // namespace vantorq
