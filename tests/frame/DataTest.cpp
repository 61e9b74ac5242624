/*
 * Checks the tuning tables and the sums made from them: required parts, expected failures, unlock
 * progress, car prices and gem rewards. Some tests build their own small tables so that the
 * expected numbers can be followed by hand, and others read or change the static tables in Data.
 * The fixture therefore loads that shared state anew for each test.
 */
#include "frame/data/Data.h"
#include "frame/economy/DiamondManager.h"
#include "frame/shared/CurveManager.h"
#include "support/EngineTest.h"

namespace vantorq {
namespace {

using testing::ElementsAre;
using enum RewardType;

class DataTest : public EngineTest {
protected:
    DataTest() {
        // The flag is static and outlives a test, so it is cleared before Load here and again in
        // the destructor.
        Data::isDataLoaded = false;
        Data::Load();
    }
    ~DataTest() override { Data::isDataLoaded = false; }

    const Curve& linear = CurveManager::GetCurve(CurveType::Linear);
};

TEST_F(DataTest, TheBuiltInTuningFitsTheFirstRun) {
    const DebugParameters& tuning = Data::mainParameters;
    EXPECT_THAT(tuning.requiredModFormula.CalculateRequiredCount_Cumulative(2, tuning.levelData, linear),
                ElementsAre(2, 4));
    EXPECT_THAT(tuning.FindUnlockFlaws(), testing::IsEmpty());
    EXPECT_EQ(Data::allCarData.size(), 50u);
    EXPECT_TRUE(std::ranges::is_sorted(Data::allCarData, {}, &CarData::cost));
}

// Mod_Exhaust comes too early at level 2, Shop is unlocked at both 5 and 6, Spin shares level 4
// with Mod_Spoiler, and Drift is in no row. The flaws are expected in just this order.
TEST_F(DataTest, AFeatureUnlockedTooEarlyTwiceOnASharedLevelOrNeverIsNamed) {
    using testing::HasSubstr;
    const DebugParameters tuning{.levelData = {{2, None, Mod_Exhaust},
                                               {3, None, Mod_Engine},
                                               {4, None, Mod_Spoiler},
                                               {5, None, Shop},
                                               {6, None, Shop},
                                               {4, None, Spin},
                                               {7, None, DragIntro}}};
    EXPECT_THAT(tuning.FindUnlockFlaws(),
                ElementsAre(HasSubstr("Mod_Exhaust"), HasSubstr("Shop"), HasSubstr("Spin"), HasSubstr("Drift")));
}

TEST_F(DataTest, KeyLevelsAndOverridesTakeThePlaceOfTheRequiredPartsCurve) {
    DebugRequiredModFormula formula{.minReq = 2, .maxReq = 10, .keyLevels = {4, 8, 12, 16}, .baseLevels = {1, 2, 3, 4}};
    const DebugLevelData rows[] = {{13, None, Mod_Spoiler}, {5, None, Mod_Exhaust}, {9, None, Mod_Engine}};
    // Level 1 takes the first key level, 4. The unlock levels 5, 9 and 13 take 8, 12 and 16 in
    // order of level, although the rows are given unsorted.
    EXPECT_THAT(formula.CalculateRequiredCount(16, rows, linear),
                ElementsAre(4, 4, 5, 6, 8, 5, 6, 7, 12, 5, 7, 8, 16, 6, 7, 8));

    // The override replaces the 8 of level 5 alone; level 9 still gets its key level of 12.
    formula.OverrideReqCount(5, 1);
    EXPECT_EQ(formula.CalculateRequiredCount_Single(5, rows, linear), 1);
    EXPECT_EQ(formula.CalculateRequiredCount_Single(9, rows, linear), 12);
}

TEST_F(DataTest, ExpectedFailuresGrowByTheChapter) {
    using enum DifficultyIncrementMode;
    const DebugDifficultyFormula formula{{{1, Inc, 0.5f}, {2, Alt, 1, 3}, {3, Inc}, {4, Inc}}, {1, 2, 3, 4}};
    // Levels go in chapters of four. The first slot gains 0.5 a chapter: 1, 1.5, 2, 2.5. The
    // second gains 1 and 3 by turns: 2, 3, 6, 7. The last two have no step and stay at 3 and 4.
    EXPECT_THAT(Data::GetAllFailCountFromFormula(formula, 14),
                ElementsAre(1, 2, 3, 4, 1.5, 3, 3, 4, 2, 6, 3, 4, 2.5, 7));
}

TEST_F(DataTest, LevelsThatShareAnUnlockFillItTogether) {
    Data::allLevelData = {{4, Mod_Exhaust}, {5, Drift}, {6, Drift}, {7, Drift}, {8, Drift}};
    // Drift is spread over levels 5 to 8, a quarter each. At level 7 only 5 and 6 count as done,
    // which gives a half. A level outside the table, such as 99, gives 0.
    EXPECT_EQ(Data::GetModUnlockPercentage2(7), 0.5f);
    EXPECT_EQ(Data::GetModUnlockPercentageIncrement(Data::allLevelData[3]), 0.25f);
    EXPECT_EQ(Data::GetModUnlockPercentage2(99), 0);
}

TEST_F(DataTest, OnlyACheaperCarAboveAllThatAreOwnedCountsAsNew) {
    Data::playerData.ActivateCar(9, false);
    EXPECT_EQ(Data::GetActiveCarData()->level, 9);
    EXPECT_EQ(Data::playerData.GetCarPurchaseState(1), PurchaseState::Unlocked);

    // Car 10 is the next one above the owned car 9. Having exactly its price is not enough, so the
    // money must exceed it; the cheaper cars below 9 do not count even though they could be paid
    // for.
    const int nextPrice = Data::GetCarData(10)->cost;
    EXPECT_FALSE(Data::CanPurchaseNewCars(nextPrice));
    EXPECT_TRUE(Data::CanPurchaseNewCars(nextPrice + 1));
}

TEST_F(DataTest, ARunOfLevelsPaysGemsByTheRanksOnRecord) {
    Data::playerData.ModifyPlayerLevelData(3, 2, 0, false);
    Data::playerData.ModifyPlayerLevelData(5, 1, 0, false);
    EXPECT_EQ(DiamondManager::CalculateTotalReward(3, 6), 20);
    // Only levels 3 and 5 were put on record above, and a range from 6 to 6 contains neither.
    EXPECT_EQ(DiamondManager::CalculateTotalReward(6, 6), 0);
}

}  // namespace
}  // namespace vantorq
