#include <fmt/core.h>

#include "frame/data/Data.h"
#include "frame/economy/DiamondManager.h"
#include "frame/store/PreferenceManager.h"
#include "meta/showroom/CarHandover.h"
#include "meta/showroom/CarLevelManager.h"
#include "meta/showroom/GarageManager.h"
#include "race/flow/RaceDifficultyManager.h"
#include "support/GameTest.h"

namespace vantorq {
namespace {

using Showroom = VantorqGarage::GarageManager;
using testing::ElementsAreArray;

class ShowroomTest : public GameTest {
protected:
    void LaunchAt(int level, int gems, int carLevel = 1) {
        Launch(fmt::format(R"({{"fakeLevel": {}, "Diamond": {}, "carLevel": {}}})", level, gems, carLevel));
        game->Run(1);
    }
};

TEST(ShowroomRules, TheTeaserNamesEachShowroomInTurn) {
    const std::pair<int, int> cases[] = {{1, 4}, {3, 4}, {4, 9}, {5, 9}, {8, 9}, {9, 13}, {12, 13}, {13, 17}, {16, 17}};
    for (const auto& [level, next] : cases) EXPECT_EQ(Showroom::NextShowroomLevel(level), next) << level;
}

TEST(ShowroomRules, TheOfferBeginsWithThePlayersOwnCar) {
    Data::Load();
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {1, 3, {1, 2, 3}}, {4, 1, {1, 4, 5}}, {9, 7, {7, 8, 9}}, {9, 49, {49, 50, 50}}};
    for (const auto& [level, car, offer] : cases) {
        EXPECT_THAT(Showroom::OfferedCars(level, car, 3), ElementsAreArray(offer));
    }
}

TEST_F(ShowroomTest, ANewPlayerMustChooseACarAndThenDrivesIt) {
    LaunchAt(1, 1);
    EXPECT_TRUE(Shows("CHOOSE YOUR CAR"));
    EXPECT_EQ(game->See().buttons.size(), 3u);

    game->Click("car-slot-2");
    game->Click("buy-car");
    game->ClickWhenReady("continue");
    game->Run(1);
    EXPECT_EQ(Data::LoadPlayerData().GetActiveCarIndex(), 3);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 0);
    EXPECT_FLOAT_EQ(PreferenceManager::GetGarageLevelFillValue(), 0.3f);
    EXPECT_FALSE(Shows("SHOWROOM"));
}

TEST_F(ShowroomTest, VideosTopUpAShortfallAndABoughtShowroomStaysShut) {
    LaunchAt(4, 0);
    DiamondManager::instance->EarnDiamond(GetTotalRewardSinceLastCar() - 1);  // One short of the middle car.
    game->Click("car-slot-2");
    for (const char* offer : {"+1", "+3"}) {
        EXPECT_FALSE(game->See().FindButton("buy-car"));
        EXPECT_TRUE(Shows(offer));
        game->Click("gem-video");
        game->Run(8);
    }
    game->Click("buy-car");
    EXPECT_EQ(PreferenceManager::GetDiamond(), 0);

    Restart();
    EXPECT_EQ(Data::playerData.GetActiveCarIndex(), 5);
    EXPECT_FALSE(game->See().FindButton("car-slot-0"));
}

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
    const int price = GetTotalRewardSinceLastCar() + 1;
    const int charges = PreferenceManager::GetSkillCount();
    game->ClickWhenReady("car-offer");
    game->Run(0.5f);
    game->Click("better-car");
    game->Run(0.5f);
    EXPECT_EQ(Data::playerData.GetActiveCarIndex(), Data::GetCarLevelData(4)->offeredCarLevels[1]);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 100 - price);
    EXPECT_EQ(PreferenceManager::GetLastCarPurchaseLevel(), 11);
    EXPECT_EQ(PreferenceManager::GetSkillCount(), charges + 1);
    EXPECT_EQ(RaceDifficultyManager::instance->difficulty, GameDifficulty::ExtraEasy);
    Restart();
    EXPECT_FALSE(game->See().FindButton("car-offer"));
}

TEST_F(ShowroomTest, AFullBarOpensTheSelectionWhereAVideoBuysTheDefaultCar) {
    LaunchAt(8, 0, 3);
    CarLevelManager& carLevel = *CarLevelManager::instance;
    carLevel.fillLerpQueue = {0.5f, 1};
    carLevel.StartRoutine(carLevel.FillLerpQueue());
    game->Run(1);
    EXPECT_FALSE(game->See().FindButton("free-car"));
    game->ClickWhenReady("free-car");
    game->Run(8);
    EXPECT_EQ(Data::playerData.GetActiveCarIndex(), Data::GetCarLevelData(4)->offeredCarLevels[0]);
    EXPECT_EQ(PreferenceManager::GetLastCarPurchaseLevel(), 1);
    EXPECT_EQ(RaceDifficultyManager::instance->difficulty, GameDifficulty::Easy);
}

TEST_F(ShowroomTest, TheSelectionLeadsOnToTheShop) {
    LaunchAt(11, 0, 3);
    game->ClickWhenReady("car-offer");
    game->ClickWhenReady("more-cars");
    EXPECT_TRUE(game->RunUntil([&] { return CanPress("tab-rare"); }, 10));
}

}  // namespace
}  // namespace vantorq
