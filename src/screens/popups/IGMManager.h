#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/RewardType.h"

namespace vantorq {

class InGameMessage;
class InGameReward;

/// Shows and grants whatever the game hands out outside a race result.
class IGMManager : public Component {
public:
    static inline Ref<IGMManager> instance;

    Ref<Node> rewardPanel;
    std::map<RewardType, Template> prefab_rewards;
    Ref<vantorq::InGameMessage> msg_lost;
    Ref<vantorq::InGameReward> reward_mod;

    void InGameReward(RewardType reward, int quantity);
    void InGameModReward(int quantity);
    /// The loss message.
    void InGameMessage(std::string title);

private:
    void Awake() override { instance = this; }
    vantorq::InGameReward& Create(RewardType reward);

    std::vector<Ref<vantorq::InGameReward>> pool_rewards_;
};

}  // namespace vantorq
