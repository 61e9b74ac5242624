/*
 * Plays the running game to check how money and gems are earned, stored and shown in flight. Each
 * test starts from the same launch values, acts through the managers or by clicks, and lets game
 * time pass before it reads the balance. Rewards are credited while their sprites fly, so several
 * tests catch them halfway, by an interruption, a pause or a resize.
 */
#include <filesystem>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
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
    // The expected sums below rest on these values, above all on the income of 10.
    EconomyTest() { Launch(R"({"fakeLevel": 3, "Money": 100.0, "Income": 10, "Diamond": 5})"); }

    static MoneyManager& Money() { return *MoneyManager::instance; }

    // Measures the change of the balance, so it counts whatever is earned or spent meanwhile.
    float EarnedIn(float seconds) {
        const float before = Money().money;
        game->Run(seconds);
        return Money().money - before;
    }
};

TEST_F(EconomyTest, TheIdleCarEarnsTwiceItsIncomeOneToThreeTimesASecond) {
    // One payment is twice the income, 20. Once a second for ten seconds makes 200, and three
    // times a second makes 600. The tolerances allow for one or two payments that fall just
    // outside the span.
    EXPECT_NEAR(EarnedIn(10), 200, 20);
    Money().UpdateEarnRate(50);
    EXPECT_NEAR(EarnedIn(10), 600, 40);
    EXPECT_EQ(PreferenceManager::GetMoney(), Money().money);

    // The settings panel pauses the game, so the idle car earns nothing while it is open.
    game->Click("settings");
    EXPECT_EQ(EarnedIn(3), 0);
}

// During a fever the 1000 passed in is ignored and the fever's own amount is paid. A length of
// zero must pay exactly 0 and not leave an infinite or undefined balance.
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

// First place pays income times factor, 10 * 20 = 200, and each place after it 40 less. Rank 0 is
// paid like fourth place.
TEST_F(EconomyTest, ARacePaysByRank) {
    Money().raceRewardXincome = 20;
    for (const auto& [rank, pay] : {std::pair{1, 200}, {2, 160}, {3, 120}, {4, 80}, {0, 80}})
        EXPECT_EQ(Money().CalculateReward(rank), pay);
}

TEST_F(EconomyTest, TheBalanceStaysFiniteAndProductsSaturate) {
    // Two sums of 3e38 together pass the largest float, which is about 3.4e38, so even finite
    // amounts could make the balance infinite.
    for (const float amount : {3e38f, 3e38f, NAN, INFINITY}) Money().FinalizeEarn(amount);
    EXPECT_TRUE(std::isfinite(Money().money));
    // With the income already at the largest int, one more step or a multiplication would
    // overflow, which is undefined for signed numbers. The reward has to stop at the limit
    // instead.
    Money().income = std::numeric_limits<int>::max();
    Money().IncreaseIncome();
    EXPECT_EQ(Money().CalculateReward(1), std::numeric_limits<int>::max());
}

// Three bursts throw 60 coins, with 0.8 seconds between them for the coins to land. If each coin
// were made anew, far more than 21 sprites would remain. Inactive ones are searched too, since a
// coin at rest may be hidden.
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
        // More than none and fewer than 20 gems have landed by now, which proves that the
        // interruption strikes while some are still flying.
        EXPECT_THAT(PreferenceManager::GetDiamond() - before, testing::AllOf(testing::Gt(0), testing::Lt(20)));
        interrupt();
        game->Run(2);
        // A lost gem would leave the sum short and one credited twice would push it over. The
        // balance carries on from case to case, which is why it is read afresh at the top of the
        // loop.
        EXPECT_EQ(PreferenceManager::GetDiamond(), before + 20) << what;
    }
}

TEST_F(EconomyTest, CoinsGemsAndPricesInFlightFollowAResizeAsOnAScreenOfThatSize) {
    // The settings panel pauses them in mid-flight, where a resize may catch them for as long as it stays open.
    const auto openAt = [&](Vec2 opened, Vec2 shown) {
        // The old game must be gone before its folder is emptied, or it could still write there.
        // Both openings then start from the same state.
        game.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
        options.width = static_cast<int>(opened.x);
        options.height = static_cast<int>(opened.y);
        Launch(R"({"fakeLevel": 3, "Money": 100.0, "Income": 10, "Diamond": 5})");
        // The same place on the road at every size: the camera's picture scales about the centre as the canvas does.
        const float scale = std::min(opened.x / Canvas::kReferenceSize.x, opened.y / Canvas::kReferenceSize.y);
        game->Tap(opened / 2.f + Vec2{300, -460} * scale);
        game->Click("buy");
        DiamondManager::instance->EarnDiamonds(3);
        game->Run(0.2f);
        game->Click("settings");
        // The game that keeps its size gets a plain frame in place of the resize, so that the two
        // runs stay in step.
        opened == shown ? game->Frame() : game->Resize(static_cast<int>(shown.x), static_cast<int>(shown.y));
        game->Run(0.5f);
        std::vector<View::Text> flying;
        for (const View::Text& text : game->See().texts) {
            if (text.text.starts_with('+') || text.text.starts_with("-$")) flying.push_back(text);
        }
        return flying;
    };

    // The pairs cover a smaller screen of the same shape, a taller shape, a change of height
    // alone, and a smaller screen once more.
    const std::pair<Vec2, Vec2> resizes[] = {{{720, 1280}, {540, 960}},
                                             {{540, 960}, {1080, 2520}},
                                             {{1080, 2520}, {1080, 1920}},
                                             {{1080, 1920}, {720, 1280}}};
    for (const auto& [from, to] : resizes) {
        SCOPED_TRACE(fmt::format("{}x{} to {}x{}", from.x, from.y, to.x, to.y));
        const std::vector<View::Text> fresh = openAt(to, to);
        const std::vector<View::Text> resized = openAt(from, to);
        // Without this check two empty lists would agree and the comparison below would prove
        // nothing.
        for (const char* kind : {"+4", "-$5", "+1"}) {
            EXPECT_TRUE(std::ranges::any_of(fresh, [&](const View::Text& text) { return text.text == kind; })) << kind;
        }
        ASSERT_EQ(resized.size(), fresh.size());
        for (size_t i = 0; i < fresh.size(); ++i) {
            EXPECT_EQ(resized[i].text, fresh[i].text);
            // Texts are paired by index, which the comparison of their wording has just confirmed.
            // Two pixels are allowed for rounding.
            EXPECT_LT(Distance(resized[i].at, fresh[i].at), 2) << fresh[i].text;
        }
    }
}

}  // namespace
}  // namespace vantorq
