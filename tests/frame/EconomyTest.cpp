#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/shared/SceneIndex.h"
#include "frame/store/PreferenceManager.h"
#include "merge/fever/FeverMode.h"
#include "support/GameTest.h"

namespace vantorq {
namespace {

class EconomyTest : public GameTest {
protected:
    EconomyTest() { Launch(R"({"fakeLevel": 3, "Money": 100.0, "Income": 10, "Diamond": 5})"); }

    static MoneyManager& Money() { return *MoneyManager::instance; }

    float EarnedIn(float seconds) {
        const float before = Money().money;
        game->Run(seconds);
        return Money().money - before;
    }
};

TEST_F(EconomyTest, TheIdleCarEarnsTwiceItsIncomeOneToThreeTimesASecond) {
    EXPECT_NEAR(EarnedIn(10), 200, 20);
    Money().UpdateEarnRate(50);
    EXPECT_NEAR(EarnedIn(10), 600, 40);
    EXPECT_EQ(PreferenceManager::GetMoney(), Money().money);

    game->Click("settings");
    EXPECT_EQ(EarnedIn(3), 0);
}

TEST_F(EconomyTest, AFeverPaysItsOwnAmountAndNothingIfItHasNoLength) {
    Money().FeverEarn = true;
    Money().feverRewardXincome = 20;
    for (const auto& [duration, pay] : {std::pair{5, 4}, {0, 0}}) {
        FeverMode::instance->feverDuration = duration;
        const float before = Money().money;
        Money().EarnMoney({}, 1000, false, {});
        EXPECT_EQ(Money().money - before, pay);
    }
}

TEST_F(EconomyTest, ARacePaysByRank) {
    Money().raceRewardXincome = 20;
    for (const auto& [rank, pay] : {std::pair{1, 200}, {2, 160}, {3, 120}, {4, 80}, {0, 80}})
        EXPECT_EQ(Money().CalculateReward(rank), pay);
}

TEST_F(EconomyTest, TheBalanceStaysFiniteAndProductsSaturate) {
    for (const float amount : {3e38f, 3e38f, NAN, INFINITY}) Money().FinalizeEarn(amount);
    EXPECT_TRUE(std::isfinite(Money().money));
    Money().income = std::numeric_limits<int>::max();
    Money().IncreaseIncome();
    EXPECT_EQ(Money().CalculateReward(1), std::numeric_limits<int>::max());
}

TEST_F(EconomyTest, CoinsAreUsedAgain) {
    for (int burst = 0; burst < 3; ++burst) {
        for (int i = 0; i < 20; ++i) Money().EarnMoney({}, 1, true, {});
        game->Run(0.8f);
    }
    EXPECT_LE(Scene::FindAll<EarnedMoneySprite>(Search::IncludeInactive).size(), 21u);
}

TEST_F(EconomyTest, GemsInFlightAreCreditedExactlyOnceWhateverInterruptsThem) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"nothing", [] {}},
        {"their screen hides", [] { DiamondManager::instance->DiamondUI->SetActive(false); }},
        {"the scene unloads", [] { SceneLoader::Load(SceneIndex::kGame); }},
        {"the game quits", [this] { Restart(); }}};
    for (const auto& [what, interrupt] : interruptions) {
        const int before = PreferenceManager::GetDiamond();
        DiamondManager::instance->EarnDiamonds(20);
        game->Run(1);
        EXPECT_THAT(PreferenceManager::GetDiamond() - before, testing::AllOf(testing::Gt(0), testing::Lt(20)));
        interrupt();
        game->Run(2);
        EXPECT_EQ(PreferenceManager::GetDiamond(), before + 20) << what;
    }
}

}  // namespace
}  // namespace vantorq
