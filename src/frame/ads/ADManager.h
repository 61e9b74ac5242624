#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace vantorq {

class Booster;
class MergeBoardSlot;
class ModPurchaseButton;

/// The one gateway to rewarded videos. Each offer has a request and a result; the reward comes only with a watched
/// video, and a request that paused the game always gives time back.
class ADManager : public Component {
public:
    using ResultAction = std::function<void(bool watched)>;

    static constexpr std::string_view spinRewardID = "spin";

    static inline Ref<ADManager> instance;
    /// Developer mode, in which videos may be replaced by the fake-ad panel.
    static inline bool isDebug = false;
    static inline bool bypassAds = false;

    /// Developer mode is on when this is active at wake-up.
    Ref<Node> debugButton;
    Ref<Node> bypassPanel;

    // The offers' tuning, taken from the tuning record at wake-up. Times are seconds; money is in incomes.
    int rv_soft_income_x = 150;
    int rv_soft_min_lvl = 7;
    int rv_customSoft_appearBelowIncome = 50;
    int rv_customSoft_appearDuration = 10;
    int rv_customSoft_appearCooldown = 60;
    float rv_soft_delay = 0;
    bool rv_soft_ENABLE_BUTTON_OVERLAY = false;
    int rv_soft_modButton_cooldown = 0;
    int rv_lock_min_lvl = 1;
    int rv_bonusMod_min_lvl = 3;
    int rv_bonusMod_modLvl = 5;
    int rvBubble_appearLevel = 8;
    int rvBubble_minModLevel = 8;
    float rvBubble_appearDuration = 10;
    /// 0..1.
    float rvBubble_spawnChance = 0.75f;
    int rvBubble_activeLimit = 0;
    int rv_raceRewardMultiplier_min_lvl = 0;
    float rv_raceRewardMultiplier = 1.5f;
    int rv_boost_min_lvl = 0;
    int rv_boost_duration = 0;
    float rv_boost_income_multiplier = 0;

    /// The cool-down is over: a bubble part may appear.
    bool rvBubble_enabled = false;
    Ref<Booster> currentBooster;
    /// What the next gem video pays; 0 leaves that to the car selection.
    int targetDiamondAmount = 0;

    static bool IsAdReady();
    /// `onResult` is called exactly once.
    static void ShowRV(std::string_view placement, ResultAction onResult);

    void BubbleReset();
    /// What the money offer on a buy button pays now.
    int ModButtonMoneyReward() const;

    void OnRepairCarButtonClicked();
    void OnRepairButtonAdsResult(bool watched);
    void OnChallengerCarQuestionButtonClicked();
    void OnChallengerCarAdsResult(bool watched);
    void OnUnlockBodyOnClicked(ModPurchaseButton& button);
    void OnUnlockBodyAdResult(bool watched);
    void OnBonusModButtonClicked(ModPurchaseButton& button);
    void OnBonusButtonAdsResult(bool watched);
    void OnSpeedBoosterRewardedAdsButtonClicked(Booster& booster);
    void OnSpeedBoosterRewardedAdsResult(bool watched);
    void OnIncomeBonusButtonClicked(ModPurchaseButton& button);
    void OnIncomeBonusButtonAdsResult(bool watched);
    void OnCustomCurrencyRVClicked();
    void OnCustomCurrencyRVResult(bool watched);
    void OnFeverRVClicked();
    void OnFeverRVResult(bool watched);
    void OnLevelCompleteRewardButtonClicked();
    void OnLevelCompleteRewardedAdsResult(bool watched);
    void OnNosRewardedAdsButtonClicked();
    void OnNosRewardedAdsResult(bool watched);
    void OnFreeCarAdClicked();
    void OnFreeCarAdResult(bool watched);
    void OnHardCurrencyAdClicked();
    void OnHardCurrencyAdResult(bool watched);
    void OnBubbleModAdClicked(MergeBoardSlot& slot);
    void OnBubbleModAdResult(bool watched);
    void SpinButtonClicked();
    void SpinButtonAdResult(bool watched);
    void OnSPAdClicked();
    void OnSPAdResult(bool watched);

    static void UpdateBypassSettings();
    void BypassAd(ResultAction onResult);
    void OnClickFakeAd(bool hasWatched);

    /// Eases the player back into a race: slow motion and a prompt, until the finger is down.
    Routine Unpause();

private:
    using ResultHandler = void (ADManager::*)(bool watched);

    void Awake() override;
    void Update() override;

    void CopyTuning();
    /// Without a video ready, the handler hears "not watched" at once.
    void Request(std::string_view placement, ResultHandler handler);
    void PauseAndRequest(std::string_view placement, ResultHandler handler);
    void CloseModButtonOffer();

    /// Runs on from one scene into the next.
    static inline float bubbleTimer_ = 0;

    Ref<ModPurchaseButton> currentModPurchaseButton_;
    Ref<MergeBoardSlot> currentMergeBoardSlot_;
    ResultAction currentResultAction_;
};

}  // namespace vantorq
