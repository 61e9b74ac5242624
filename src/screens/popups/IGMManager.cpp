/*
 * Hands each reward or message to its pop-up, reusing an idle one of the same kind before creating
 * another.
 */
#include "screens/popups/IGMManager.h"

#include "screens/popups/InGameReward.h"

namespace vantorq {

bool IGMManager::InGameReward(RewardType reward, int quantity) {
    if (reward == RewardType::Currency_Mod) return InGameModReward(quantity);
    const auto idle = std::ranges::find_if(pool_rewards_, [reward](const vantorq::InGameReward* popUp) {
        return popUp->rewardType == reward && !popUp->node().IsActiveInHierarchy();
    });
    return (idle != pool_rewards_.end() ? **idle : Create(reward)).SetActive(true, quantity);
}

bool IGMManager::InGameModReward(int quantity) {
    return reward_mod->SetActive(true, quantity);
}

void IGMManager::InGameMessage(std::string title) {
    msg_lost->SetActive(true, std::move(title));
}

InGameReward& IGMManager::Create(RewardType reward) {
    // The kind needs an entry in prefab_rewards, as at() throws without one.
    Node& popUp = Instantiate(prefab_rewards.at(reward), rewardPanel);
    popUp.SetLocalPosition({});
    // Kept inactive until the caller's SetActive fills it in and grants the reward.
    popUp.SetActive(false);
    return *pool_rewards_.emplace_back(popUp.Get<vantorq::InGameReward>());
}

}  // namespace vantorq
