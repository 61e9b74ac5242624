#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "frame/economy/EarnedMoneySprite.h"

namespace vantorq {

class Animator;
class CanvasGroup;
class Label;

enum class PurchaseType { Mod, Upgrade };

/// The player's money and income: idle earning, part prices, race rewards, and the labels and coins that show them.
class MoneyManager : public Component {
public:
    static inline Ref<MoneyManager> instance;

    Ref<Node> moneyLabel;
    Ref<CanvasGroup> MoneyLabelGroup;
    Ref<Label> moneyLabelText, incomeText;
    /// Each plays its clip "pulse" on a change.
    Ref<Animator> moneyLabelAnim, incomeAnim;
    SpritePool moneySprites;
    /// A coin's size over its flight.
    Curve moneySpriteAnimCurve;
    std::vector<Ref<Label>> spentMoneyTexts;
    /// The money label's anchored position on the result screen.
    Vec2 CompletePos;
    int baseUpgradeCost = 0;
    float inflationRate_upgrade = 1;
    float inflationRate_mod = 0;
    /// The first price of a part type.
    int startCost = 5;

    // From the tuning record.
    /// What each purchase adds to the price of its part type.
    int inflationRate = 4;
    int incomeIncremental = 0;
    /// The share of the income that a tap earns.
    float tapIncomeMultiplier = 0.15f;
    int feverRewardXincome = 0;
    int raceRewardXincome = 0;

    /// Change it through FinalizeEarn or SpendMoney.
    float money = 0;
    int income = 1;
    int cost_upgrade = 0;
    int cost_mod = 0;
    /// Idle earnings a second, outside a fever.
    float earnRate = 1;
    bool allowEarning = false;
    /// A fever is running on the merge screen.
    bool FeverEarn = false;
    bool trackEarnedAmount = false;
    /// What the fever has paid since TrackEarnedAmount.
    float trackedAmount = 0;

    /// Changes the balance, by a negative amount too, shows it and saves it.
    void FinalizeEarn(float amount);
    /// Pays at once and flies a coin between two spots; with no target it rises. An amount of 0 stands for an idle
    /// earning, and during a fever every amount becomes the fever's.
    void EarnMoney(ScreenSpot source, float earnedMoney, bool randomize, std::optional<ScreenSpot> target);
    void EarnMoney(int earnedMoney);
    /// Pays the income of that much idle time.
    void EarnMoneyForTime(float seconds);
    /// Pays for a part of the selected type and raises its price. The purchase saves the balance.
    void SpendMoney(PurchaseType purchaseType);
    void InflateCosts(PurchaseType purchaseType);
    /// Saves the part cost.
    void PrefsOP();
    void SellMod(int modLevel);
    int GetSellCost(int modLevel) const;

    void AllowEarning(bool allow) { allowEarning = allow; }
    void IncreaseIncome();
    void DowngradeIncome();
    void UpdateEarnRate(float modSpeed);
    /// Earnings a second, fever included.
    float GetEarnRate() const;
    void TrackEarnedAmount();
    int CalculateReward(int rank) const;

    void UpdateButtons();
    void UpdateMoneyLabel();
    void UpdateIncomeText();
    void MoneyLabelToBoardPos();
    /// "1.0k", "12.3m": always one digit after the point, cut rather than rounded.
    static std::string ValueToString(int amount);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void ChangeBalance(float amount);
    void SetIncome(int newIncome);
    float FeverEarning();
    void RefreshBuyButtons();
    void ShowSpent(int price);
    Routine FlyCoin(Ref<EarnedMoneySprite> coin, ScreenSpot from, std::optional<ScreenSpot> to);
    Routine FloatAway(Ref<Node> text);

    double lastEarned_ = 0;
};

}  // namespace vantorq
