/*
 * Plays the showroom from its bare level rules up to whole sessions driven through its buttons.
 * The two ShowroomRules tests call static functions and need no running game. The others launch
 * one from a small JSON state, click buttons by name, let game time pass for screens and videos,
 * and then read the player's data, the gems and the buttons on view. Where a test restarts, it
 * asks what the game still knows afterwards: the car bought, or that an offer has been used up.
 */
#include <fmt/core.h>

#include "frame/data/Data.h"
#include "frame/economy/DiamondManager.h"
#include "frame/store/PreferenceManager.h"
#include "meta/showroom/CarHandover.h"
#include "meta/showroom/CarLevelManager.h"
#include "meta/showroom/CarLevelSelectionUI.h"
#include "meta/showroom/CarSelectionButton.h"
#include "meta/showroom/GarageCarSlot.h"
#include "meta/showroom/GarageManager.h"
#include "race/flow/RaceDifficultyManager.h"
#include "support/GameTest.h"

namespace vantorq {
namespace {

using Showroom = VantorqGarage::GarageManager;
using testing::ElementsAreArray;

class ShowroomTest : public GameTest {
protected:
    // The doubled braces are fmt escapes, so LaunchAt(4, 0) passes {"fakeLevel": 4, "Diamond": 0,
    // "carLevel": 1}. The second that follows gives the first screen time to come up before a test
    // clicks on it.
    void LaunchAt(int level, int gems, int carLevel = 1) {
        Launch(fmt::format(R"({{"fakeLevel": {}, "Diamond": {}, "carLevel": {}}})", level, gems, carLevel));
        game->Run(1);
    }
};

TEST(ShowroomRules, TheTeaserNamesEachShowroomInTurn) {
    // The answer lies strictly above the level asked about: 3 gives 4, but 4 itself gives 9. Both
    // sides of the steps at 4, 9 and 13 are listed.
    const std::pair<int, int> cases[] = {{1, 4}, {3, 4}, {4, 9}, {5, 9}, {8, 9}, {9, 13}, {12, 13}, {13, 17}, {16, 17}};
    for (const auto& [level, next] : cases) EXPECT_EQ(Showroom::NextShowroomLevel(level), next) << level;
}

TEST(ShowroomRules, TheOfferBeginsWithThePlayersOwnCar) {
    Data::Load();
    // The own car comes first and the tier's cars follow, so car 1 at level 4 skips 2 and 3. Near
    // the end the offer keeps its three entries by repeating car 50.
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {1, 3, {1, 2, 3}}, {4, 1, {1, 4, 5}}, {9, 7, {7, 8, 9}}, {9, 49, {49, 50, 50}}};
    for (const auto& [level, car, offer] : cases) {
        EXPECT_THAT(Showroom::OfferedCars(level, car, 3), ElementsAreArray(offer));
    }
}

TEST_F(ShowroomTest, ANewPlayerMustChooseACarAndThenDrivesIt) {
    LaunchAt(1, 1);
    EXPECT_TRUE(Shows("CHOOSE YOUR CAR"));
    // Three buttons leave room for the cards alone, so there is no way out without choosing.
    EXPECT_EQ(game->See().buttons.size(), 3u);

    // Slots count from 0 and cars from 1, so slot 2 of the first offer holds car 3.
    game->Click("car-slot-2");
    game->Click("buy-car");
    game->ClickWhenReady("continue");
    game->Run(1);
    EXPECT_EQ(Data::LoadPlayerData().GetActiveCarIndex(), 3);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 0);
    EXPECT_FLOAT_EQ(PreferenceManager::GetGarageLevelFillValue(), 0.3f);
    EXPECT_FALSE(Shows("SHOWROOM"));
}

// With T as the total reward, the player starts at T - 1 gems. If the videos pay what their labels
// say, +1 and +3 bring that to T + 3, and the purchase leaves 0, so the third card costs exactly T
// + 3.
TEST_F(ShowroomTest, VideosTopUpAShortfallAndABoughtShowroomStaysShut) {
    LaunchAt(4, 0);
    DiamondManager::instance->EarnDiamond(GetTotalRewardSinceLastCar() - 1);  // One short of the middle car.
    game->Click("car-slot-2");
    for (const char* offer : {"+1", "+3"}) {
        EXPECT_FALSE(game->See().FindButton("buy-car"));
        EXPECT_TRUE(Shows(offer));
        game->Click("gem-video");
        // Lets the video play out, so that the next round sees the new balance.
        game->Run(8);
    }
    game->Click("buy-car");
    EXPECT_EQ(PreferenceManager::GetDiamond(), 0);

    Restart();
    // Car 5 is the last of the level 4 offer {1, 4, 5} for an owner of car 1.
    EXPECT_EQ(Data::playerData.GetActiveCarIndex(), 5);
    EXPECT_FALSE(game->See().FindButton("car-slot-0"));
}

// Unlike the first showroom, this one has a way out. Leaving buys nothing, so the same level opens
// the showroom again after a restart.
TEST_F(ShowroomTest, APlayerWithoutGemsCanLeaveAndIsAskedAgain) {
    LaunchAt(9, 0);
    game->Click("continue");
    game->Run(1);
    EXPECT_TRUE(CanPress("race"));
    Restart();
    EXPECT_TRUE(CanPress("car-slot-0"));
}

TEST_F(ShowroomTest, TheBetterOfTwoCarsCostsOneGemMoreAndIsOfferedOnce) {
    LaunchAt(11, 100, 3);
    // Taken before the purchase, because buying moves the last purchase level to 11, and this
    // total is counted from there.
    const int price = GetTotalRewardSinceLastCar() + 1;
    const int charges = PreferenceManager::GetSkillCount();
    game->ClickWhenReady("car-offer");
    game->Run(0.5f);
    game->Click("better-car");
    game->Run(0.5f);
    // The launch was at car level 3, so the offer comes from row 4. Entry 1 is the better car,
    // entry 0 the default one that the video buys in the next test.
    EXPECT_EQ(Data::playerData.GetActiveCarIndex(), Data::GetCarLevelData(4)->offeredCarLevels[1]);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 100 - price);
    EXPECT_EQ(PreferenceManager::GetLastCarPurchaseLevel(), 11);
    EXPECT_EQ(PreferenceManager::GetSkillCount(), charges + 1);
    // The better car brings an extra easy race; the default car brings an easy one.
    EXPECT_EQ(RaceDifficultyManager::instance->difficulty, GameDifficulty::ExtraEasy);
    Restart();
    EXPECT_FALSE(game->See().FindButton("car-offer"));
}

TEST_F(ShowroomTest, AFullBarOpensTheSelectionWhereAVideoBuysTheDefaultCar) {
    LaunchAt(8, 0, 3);
    CarLevelManager& carLevel = *CarLevelManager::instance;
    // Two steps take the bar to half and then to full. The routine is started by hand, so no race
    // has to be won to fill it.
    carLevel.fillLerpQueue = {0.5f, 1};
    carLevel.StartRoutine(carLevel.FillLerpQueue());
    game->Run(1);
    // A second in, the free car is not on offer yet, which is why the click after this waits for
    // its button.
    EXPECT_FALSE(game->See().FindButton("free-car"));
    game->ClickWhenReady("free-car");
    game->Run(8);
    EXPECT_EQ(Data::playerData.GetActiveCarIndex(), Data::GetCarLevelData(4)->offeredCarLevels[0]);
    // The mark is 1 although the level is 8: a car paid for with a video does not count as a
    // purchase.
    EXPECT_EQ(PreferenceManager::GetLastCarPurchaseLevel(), 1);
    EXPECT_EQ(RaceDifficultyManager::instance->difficulty, GameDifficulty::Easy);
}

TEST_F(ShowroomTest, AfterAResizeItLooksAsOneOpenedAtThatSize) {
    // One entry per car slot, empty where the hand is hidden, so that a hand's presence and its
    // place can be checked apart.
    struct Seen {
        View view;
        std::vector<std::optional<Vec2>> hands;
    };
    // The first showroom points a hand at each card, then at the buy button under the chosen one; a later one short
    // of gems offers a video there instead.
    const auto openAt = [&](int level, int gems, bool choose, Vec2 opened, Vec2 shown) {
        // The size has to be in the options before the launch for the screen to open at it.
        options.width = static_cast<int>(opened.x);
        options.height = static_cast<int>(opened.y);
        LaunchAt(level, gems);
        if (choose) game->Click("car-slot-1");
        // A screen that opened at its final size gets a plain frame in place of the resize. Both
        // kinds then have a second to settle before they are read.
        opened == shown ? game->Frame() : game->Resize(static_cast<int>(shown.x), static_cast<int>(shown.y));
        game->Run(1);
        Seen seen{game->See(), {}};
        for (const GarageCarSlot* slot : Showroom::instance->carSlots) {
            const Node& hand = *slot->hand;
            seen.hands.push_back(hand.IsActiveInHierarchy() ? std::optional(FlipY(hand.Position())) : std::nullopt);
        }
        return seen;
    };

    const std::tuple<int, int, bool> screens[] = {{1, 1, false}, {1, 1, true}, {4, 0, true}};
    // The first two change the shape, between 9:16 and the taller 3:7, once growing and once
    // shrinking. The third keeps 9:16 and only scales by 1.5.
    const std::pair<Vec2, Vec2> resizes[] = {
        {{540, 960}, {1080, 2520}}, {{1080, 2520}, {540, 960}}, {{720, 1280}, {1080, 1920}}};
    for (const auto& [level, gems, choose] : screens) {
        for (const auto& [from, to] : resizes) {
            SCOPED_TRACE(
                fmt::format("level {}{}, {}x{} to {}x{}", level, choose ? ", chosen" : "", from.x, from.y, to.x, to.y));
            const Seen fresh = openAt(level, gems, choose, to, to);
            const Seen resized = openAt(level, gems, choose, from, to);
            ExpectLooksAlike(resized.view, fresh.view);
            for (size_t i = 0; i < fresh.hands.size(); ++i) {
                // This has to stop the test on a mismatch, since the next line looks only at the
                // fresh hand before it dereferences both.
                ASSERT_EQ(resized.hands[i].has_value(), fresh.hands[i].has_value());
                if (fresh.hands[i]) ExpectNear(*resized.hands[i], *fresh.hands[i]);
            }
        }
    }
}

TEST_F(ShowroomTest, LongAfterTheLastCarBoughtTheDearerCarsStillCostMore) {
    // Close to every gem that a million levels pay.
    Launch(R"({"fakeLevel": 999997, "last_car_purchase_level": 0})");
    std::vector<int> prices;
    for (const GarageCarSlot* slot : Showroom::instance->carSlots) prices.push_back(slot->cost);
    // Equal neighbours pass as sorted, so prices may meet at a ceiling. A total that ran out of
    // the range of int could show up here as a drop, or below as a front price that is not
    // positive.
    EXPECT_TRUE(std::ranges::is_sorted(prices));
    EXPECT_GT(prices.front(), 0);

    Launch(R"({"fakeLevel": 999999, "last_car_purchase_level": 0, "carLevel": 3})");
    game->ClickWhenReady("car-offer");
    const CarLevelSelectionUI& selection = *CarLevelSelectionUI::instance;
    EXPECT_GE(selection.car2->Cost(), selection.car1->Cost());
}

TEST_F(ShowroomTest, TheSelectionLeadsOnToTheShop) {
    LaunchAt(11, 0, 3);
    game->ClickWhenReady("car-offer");
    game->ClickWhenReady("more-cars");
    // The shop takes a while to come up, so its tab is awaited for up to 10 seconds.
    EXPECT_TRUE(game->RunUntil([&] { return CanPress("tab-rare"); }, 10));
}

}  // namespace
}  // namespace vantorq
