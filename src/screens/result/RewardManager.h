#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "frame/shared/RewardType.h"

namespace vantorq {

class Image;
class Label;

/// Fills the picture of the next unlock by the share that this win has earned.
class RewardManager : public Component {
public:
    static inline Ref<RewardManager> instance;

    /// The picture of an unlock; `carIndex` counts from 0 and matters only for a car.
    std::function<Sprite(RewardType reward, int carIndex)> pictureOf;
    /// The picture that fills, and its dark backing. Both are hidden until there is an unlock to show.
    Ref<Image> rewardImage, ShadowImage;
    int maxCarIndex = 0;
    Ref<Node> rewardText_car, rewardText_mod, rewardText_drift;
    Ref<Label> PercentageText;
    Ref<Node> fx, UnlockPanel;

    void CheckForRewards();
    /// `index` is the saved car level.
    void ActivateRewardImage(RewardType reward, int index);
    void PercentageTextOP();

private:
    void Awake() override { instance = this; }
    void FixedUpdate() override { PercentageTextOP(); }

    void Announce(RewardType reward);
    void Celebrate(RewardType reward);
};

}  // namespace vantorq
