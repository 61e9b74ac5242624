/*
 * Checks the video offer that pays money: its amount, its timing and who gets to see it. The
 * wallet is read before and after a video, then emptied, and the game is run to just before and
 * just after the moments when the offer should come and go.
 */
#include "frame/ads/ADManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/shared/Helper.h"
#include "meta/MetaTest.h"

namespace vantorq {
namespace {

using MoneyOffer = MetaTest;

TEST_F(MoneyOffer, PaysWhatItShowsAndThenWaitsOutItsCooldown) {
    LaunchAt(kQuietLevel, R"("Income": 40, "Money": 0.0)");
    MoneyManager& wallet = *MoneyManager::instance;
    // With earning off, the video alone can change the wallet, so the difference below is exactly
    // the reward.
    wallet.allowEarning = false;
    const int reward = 40 * ADManager::instance->rv_soft_income_x;
    ASSERT_TRUE(ComesToShow("$" + Helper::KFormat(reward), 1));

    const float before = wallet.money;
    WatchVideo("money-video");
    EXPECT_EQ(wallet.money - before, reward);

    // The reward could make the player too rich for the offer, as the next test shows, so the
    // wallet is emptied again.
    wallet.money = 0;
    // Two seconds short of the cooldown the button is still away; three more bring the time to one
    // second past it.
    game->Run(static_cast<float>(ADManager::instance->rv_customSoft_appearCooldown) - 2);
    EXPECT_FALSE(CanPress("money-video"));
    game->Run(3);
    EXPECT_TRUE(CanPress("money-video"));
    game->Run(static_cast<float>(ADManager::instance->rv_customSoft_appearDuration));
    EXPECT_FALSE(CanPress("money-video"));
}

TEST_F(MoneyOffer, StaysAwayFromTheRich) {
    LaunchAt(kQuietLevel, R"("Income": 40, "Money": 100000.0)");
    game->Run(2);
    EXPECT_FALSE(CanPress("money-video"));
}

}  // namespace

}  // namespace vantorq
