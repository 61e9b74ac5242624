#pragma once

#include "frame/shared/RewardType.h"
#include "screens/popups/InGameMessage.h"

namespace vantorq {

class Image;
class MergeBoardSlot;

/// The pop-up of one kind of reward, which it grants the moment it is shown.
class InGameReward : public InGameMessage {
public:
    /// The size at which the part pop-up stands open.
    static constexpr float kModPanelScale = 4;

    RewardType rewardType = RewardType::None;
    Ref<Label> countText;
    // Only the part reward has these.
    Ref<Node> modPanel, rewardFX;
    Ref<MergeBoardSlot> modSlot;
    Ref<Image> background;

    /// For a part, `quantity` is the number of levels above the car's weakest part. False when the reward is a part
    /// that cannot be made, which leaves everything as it was.
    bool SetActive(bool active, int quantity);
    bool Reward(int quantity);
    bool ModReward(int plusLevel);
    void RewardFXrotation();
    /// Lets the background's border swell and shrink for ever.
    void RewardPPUM(bool upper);

private:
    void OnDisable() override;

    /// Of the background's corners, before they began to swell.
    std::optional<float> restRadius_;
};

}  // namespace vantorq
