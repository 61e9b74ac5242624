/*
 * Visits the garage shop to buy cars, look at locked ones and wait for the rare ones. Enter
 * launches with a given number of gems and returns once the shop can be used, and Click leaves a
 * short time for the screen to follow. Purchases are read back from the preferences and the player
 * data.
 */
#include <fmt/core.h>

#include "frame/data/Data.h"
#include "frame/store/PreferenceManager.h"
#include "support/GameTest.h"

namespace vantorq {
namespace {

class ShopTest : public GameTest {
protected:
    void Enter(int gems) {
        Launch(fmt::format(R"({{"fakeLevel": 8, "Diamond": {}, "tutorialPlayed_garage": 1}})", gems));
        game->ClickWhenReady("garage");
        ASSERT_TRUE(game->RunUntil([&] { return CanPress("tab-rare"); }, 10));
    }
    void Click(std::string_view button) {
        game->Click(button);
        game->Run(0.2f);
    }
};

TEST_F(ShopTest, ACarIsSoldForExactlyItsPriceAndKept) {
    // The price is needed before the game starts, so the data is loaded here and then marked as
    // not loaded, which lets the launch load it again.
    Data::Load();
    Data::isDataLoaded = false;
    const int price = Data::GetCarData(4)->cost;
    Enter(price);
    // The player holds just the price of car 4, which does not buy car 5, so the gems stay as they
    // are.
    Click("get-car-5");
    EXPECT_EQ(PreferenceManager::GetDiamond(), price);
    Click("get-car-4");
    EXPECT_EQ(PreferenceManager::GetDiamond(), 0);
    EXPECT_EQ(Data::LoadPlayerData().GetActiveCarIndex(), 4);

    Click("continue");
    EXPECT_TRUE(game->RunUntil([&] { return CanPress("race"); }, 10));
}

TEST_F(ShopTest, LookingAtALockedCarLeavesTheOwnedOneToBeEquippedAgain) {
    Enter(0);
    Click("car-3");
    EXPECT_FALSE(Shows("OWNED"));
    // Looking at car 3 does not change the active car, which is still 1.
    EXPECT_EQ(Data::playerData.GetActiveCarIndex(), 1);
    Click("car-1");
    EXPECT_TRUE(Shows("OWNED"));
}

TEST_F(ShopTest, TheWayInClosesWhenARaceBegins) {
    Launch(R"({"fakeLevel": 8})");
    game->ClickWhenReady("race");
    game->ClickWhenReady("race-regular");
    game->Run(1);
    ASSERT_EQ(game->See().phase, View::Phase::Race);
    EXPECT_FALSE(game->See().FindButton("garage"));
}

TEST_F(ShopTest, RareCarsArriveWhenTheirCountdownEnds) {
    Enter(0);
    Click("tab-rare");
    EXPECT_TRUE(Shows("RARE CARS ARRIVE IN"));
    // Thirty days, given in seconds, take the clock past the countdown.
    game->ShiftClock(30 * 24 * 3600);
    game->Run(2);
    EXPECT_TRUE(CanPress("get-car-15"));
}

}  // namespace
}  // namespace vantorq
