#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Button;
class CanvasGroup;
class Label;

/// The win screen. It pays the race's reward exactly once and offers a bonus for a video.
class CompletePanel : public Component {
public:
    static inline Ref<CompletePanel> Instance;

    /// The place shown; every win is celebrated as the first.
    int rank = 9;
    int rewardMoney = 0;
    int rewardDiamond = 0;
    Ref<Label> CupText, claimButtonText, adMoneyText;
    /// The claim button's first child shows only while it can be pressed.
    Ref<Button> ClaimButton, rewardButton;
    Ref<CanvasGroup> rewardPanelGroup, Cgroup;
    Ref<Node> adAvailable, adUnAvailable;

    void ActiveOP();
    void DeActiveOP();
    /// Pays the money and the gems, flying to their counters.
    void FetchReward();
    void ClaimButtonActive(bool active);
    void CallClaimPressOP();
    void CallRewardPressOP();

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override { SettleReward(); }
    void OnQuit() override { SettleReward(); }

    void PrepareRewardMultiplierAd();
    Routine RewardAdPanel();
    void ShowBonusAvailable(bool available);
    void PayIfOwed();
    /// The scene or the game is ending: pays what is still owed, without any show.
    void SettleReward();

    bool rewardOwed_ = false;
    bool bonusAvailable_ = false;
};

}  // namespace vantorq
