#include "engine/scene/Scene.h"
#include "frame/ads/ADManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/store/PreferenceManager.h"
#include "meta/challenger/ChallengerCar.h"
#include "support/GameTest.h"

namespace vantorq {
namespace {

class VideoTest : public GameTest {
protected:
    void AskForThreeGems() {
        ADManager::instance->targetDiamondAmount = 3;
        ADManager::instance->OnHardCurrencyAdClicked();
    }

    void ExpectResumedWithGems(int gems) {
        EXPECT_EQ(PreferenceManager::GetDiamond(), gems);
        EXPECT_EQ(game->See().timeScale, 1);
        EXPECT_FALSE(game->See().CanPress("close"));
    }

    static constexpr const char* kStore = R"({"fakeLevel": 3, "Diamond": 0, "Income": 10})";
};

TEST_F(VideoTest, AVideoWatchedToTheEndPaysOnce) {
    Launch(kStore);
    AskForThreeGems();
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
    game->Run(5);
    ExpectResumedWithGems(0);
}

TEST_F(VideoTest, WithoutAdsARequestGivesTimeBackAtOnce) {
    options.launch.noAds = true;
    Launch(kStore);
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
    EXPECT_EQ(MoneyManager::instance->money - before, 450);
    ADManager::instance->OnCustomCurrencyRVResult(true);
    EXPECT_EQ(MoneyManager::instance->money - before, 450 + 1500);
}

TEST_F(VideoTest, BubblesWaitFifteenSecondsOfPlay) {
    Launch(kStore);
    ADManager::instance->rvBubble_appearLevel = 3;
    ADManager::instance->BubbleReset();
    game->Run(14.5f);
    EXPECT_FALSE(ADManager::instance->rvBubble_enabled);
    game->Run(1);
    EXPECT_TRUE(ADManager::instance->rvBubble_enabled);
}

}  // namespace
}  // namespace vantorq
