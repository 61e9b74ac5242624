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

    /// False when the reward is a part that cannot be made, so that the giver may keep it.
    bool InGameReward(RewardType reward, int quantity);
    bool InGameModReward(int quantity);
    /// The loss message.
    void InGameMessage(std::string title);

private:
    void Awake() override { instance = this; }
    vantorq::InGameReward& Create(RewardType reward);

    std::vector<Ref<vantorq::InGameReward>> pool_rewards_;
};

}  // namespace vantorq
