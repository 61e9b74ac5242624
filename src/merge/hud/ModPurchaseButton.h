#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class AdStatus;
class Button;
class Image;
class Label;

/// The button that buys one kind of part, and the video offers that can cover it.
class ModPurchaseButton : public Component {
public:
    /// The offer on the button; there is one at most.
    enum class Overlay { None, Unlock, Income, BonusMod };

    MergeType type = MergeType::None;
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Label> levelText, labelText, costText, unlockInfoText, modBonusLevelText, incomeText;
    Ref<Node> levelPin, lockIcon, maxLevelPanel, highlightObj;
    Ref<AdStatus> adUnlock, adBonusMod, adIncome;

    bool isUnlocked = false;
    int cost = 0;

    void PressOP();
    void PressAD();

    void UnlockCheck();
    void SetUnlock(bool unlocked);
    void MaxCheck();
    /// Shows the price and the level that a purchase deals.
    void SetUI();
    /// Follows whether the player can pay.
    void SetButton();

    void AdTrigger(Overlay overlay);
    bool IsUp(Overlay overlay) const;
    /// Whether the part that the bonus video would give can be made. Asking tells the player nothing: a press on an
    /// offer that cannot be given withdraws it with a hint.
    bool CanMakeBonusPart() const;
    /// Starts the money offer's cool-down again.
    void ExtendSoftRVTimer() { softCooldownTimer_ = 0; }
    std::string GetMoneyReward() const;

    void ActivateNewUnlockedModHighlight();
    void SetHighlight(bool active) { highlightObj->SetActive(active); }
    void SetMaxLevel(bool active) { maxLevelPanel->SetActive(active); }

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void WithdrawMoneyOffer();
    void WithdrawBonusOffer();
    static Routine HideHighlightWhenReady(Ref<Node> highlight);

    Color costTextColor_;
    Overlay overlay_ = Overlay::None;
    /// Seconds for which the part has been too dear.
    float softDelayTimer_ = 0;
    /// Seconds since the last money video, and how many must pass before the next offer.
    float softCooldownTimer_ = 0, softCooldown_ = 0;
    bool incomeTimerActive_ = false;
    bool started_ = false;
};

}  // namespace vantorq
