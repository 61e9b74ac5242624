/*
 * Follows rewarded videos from the request to the payout, and checks that a reward comes only with
 * a watched video and that time runs again afterwards. Most tests ask through ADManager, let the
 * game run or press "close", then read the reward from the store and the time scale from the game.
 * Others call the result handlers or the resume routine directly, to test payouts and the driving
 * prompt without a video.
 */
#include "engine/scene/Scene.h"
#include "frame/ads/ADManager.h"
#include "frame/data/Data.h"
#include "frame/economy/MoneyManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/fever/FeverMode.h"
#include "merge/hud/ModButtonsManager.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/showroom/CarLevelManager.h"
#include "support/GameTest.h"

namespace vantorq {
namespace {

class VideoTest : public GameTest {
protected:
    void AskForThreeGems() {
        // Set before the request, so that the payout is a known number.
        ADManager::instance->targetDiamondAmount = 3;
        ADManager::instance->OnHardCurrencyAdClicked();
    }

    void ExpectResumedWithGems(int gems) {
        EXPECT_EQ(PreferenceManager::GetDiamond(), gems);
        EXPECT_EQ(game->See().timeScale, 1);
        EXPECT_FALSE(CanPress("close"));
    }

    // Starting from no gems makes the final count equal to the payout, and an income of 10 keeps
    // the money sums easy to check.
    static constexpr const char* kStore = R"({"fakeLevel": 3, "Diamond": 0, "Income": 10})";
};

TEST_F(VideoTest, AVideoWatchedToTheEndPaysOnce) {
    Launch(kStore);
    AskForThreeGems();
    // Just short of the end: time is still stopped and nothing has been paid.
    game->Run(4.8f);
    EXPECT_EQ(game->See().timeScale, 0);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 0);
    game->Run(6);
    ExpectResumedWithGems(3);
}

TEST_F(VideoTest, AVideoClosedEarlyPaysNothing) {
    Launch(kStore);
    AskForThreeGems();
    game->Run(2);
    game->Click("close");
    // Runs past the moment the video would have ended, so a late payment would show up too.
    game->Run(5);
    ExpectResumedWithGems(0);
}

TEST_F(VideoTest, AnOfferPaysOnlyWhenWatchedAndAlwaysGivesTimeBack) {
    using namespace PreferenceManager;
    // The blend of 40 gives the repair offer something to clear; at 0 it would count as paid from
    // the start.
    Launch(R"({"fakeLevel": 3, "Diamond": 0, "PlayerCarBlend3": 40.0})");
    CarLevelManager::instance->LevelUp();  // the two-car selection says what the gem and car videos pay
    ADManager& ads = *ADManager::instance;
    ModPurchaseButton& tires = *ModButtonsManager::instance->GetButton(MergeType::Tires);
    // Each row pairs a request with a test for its reward. The reward must be absent when the row
    // is reached, since the closed video is checked first.
    const struct {
        const char* name;
        std::function<void()> ask;
        std::function<bool()> isPaid;
    } offers[] = {
        {"repair", [&] { ads.OnRepairCarButtonClicked(); }, [] { return GetPlayerCarBlendValue(3) == 0; }},
        {"bonus part", [&] { ads.OnBonusModButtonClicked(tires); },
         [] { return MergeboardSlotGetLevel("Cell00") > 5; }},
        {"fever", [&] { ads.OnFeverRVClicked(); }, [] { return FeverMode::instance->isBoostRvOn; }},
        {"gems", [&] { ads.OnHardCurrencyAdClicked(); }, [] { return GetDiamond() > 0; }},
        {"free car", [&] { ads.OnFreeCarAdClicked(); }, [] { return Data::playerData.GetActiveCarIndex() > 1; }}};

    for (const auto& offer : offers) {
        offer.ask();
        game->Run(0.2f);
        game->Click("close");
        EXPECT_FALSE(offer.isPaid()) << offer.name;
        EXPECT_EQ(Time::Scale(), 1) << offer.name;

        // The same offer is asked for again, so closing a video must not use it up.
        offer.ask();
        game->Run(5.2f);
        EXPECT_TRUE(offer.isPaid()) << offer.name;
        EXPECT_EQ(Time::Scale(), 1) << offer.name;
    }
}

TEST_F(VideoTest, ThePromptAfterAVideoKeepsSlowMotionUntilTheFingerIsDown) {
    Launch(kStore);
    ADManager::instance->StartRoutine(ADManager::instance->Unpause());
    game->Run(1);
    EXPECT_TRUE(Shows("HOLD TO DRIVE"));
    EXPECT_EQ(Time::Scale(), 0.25f);

    game->Tap({270, 300});
    EXPECT_FALSE(Shows("HOLD TO DRIVE"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(VideoTest, WithoutAdsARequestGivesTimeBackAtOnce) {
    options.launch.noAds = true;
    Launch(kStore);
    // No frame runs between the request and the check, so time must be given back within the call
    // itself.
    AskForThreeGems();
    ExpectResumedWithGems(0);
}

TEST_F(VideoTest, ARequestDuringAChallengerRaceGivesTimeBackAtOnce) {
    Launch(kStore);
    Scene::Find<ChallengerCar>(Search::IncludeInactive)->node().SetActive(true);
    ChallengerCar::Instance->IsRace = true;
    AskForThreeGems();
    ExpectResumedWithGems(0);
}

TEST_F(VideoTest, TheMoneyOffersPayInIncomes) {
    Launch(kStore);
    const float before = MoneyManager::instance->money;
    ADManager::instance->OnIncomeBonusButtonAdsResult(true);
    // At an income of 10 this is 45 incomes; the second offer adds 150 more, and the last check is
    // on the sum of both.
    EXPECT_EQ(MoneyManager::instance->money - before, 450);
    ADManager::instance->OnCustomCurrencyRVResult(true);
    EXPECT_EQ(MoneyManager::instance->money - before, 450 + 1500);
}

TEST_F(VideoTest, BubblesWaitFifteenSecondsOfPlay) {
    Launch(kStore);
    ADManager::instance->rvBubble_appearLevel = 3;
    ADManager::instance->BubbleReset();
    // 14.5 and then 15.5 seconds after the reset bracket the fifteen-second wait.
    game->Run(14.5f);
    EXPECT_FALSE(ADManager::instance->rvBubble_enabled);
    game->Run(1);
    EXPECT_TRUE(ADManager::instance->rvBubble_enabled);
}

}  // namespace
}  // namespace vantorq
