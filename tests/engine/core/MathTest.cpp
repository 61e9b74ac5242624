/*
 * Pins down the conventions of the maths helpers that callers rely on: angle signs and order,
 * rounding, the bounds of random draws, and enum names in both directions.
 */
#include <climits>

#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace vantorq {
namespace {

TEST(Math, EulerAnglesApplyRollPitchYawAndReadBackPositive) {
    EXPECT_LT((FromEuler(30, 0, 0) * kForward).y, 0) << "positive pitch is nose down";
    EXPECT_LT(Distance(FromEuler(0, 90, 0) * kForward, kRight), 1e-6f);
    // Angles come back within 0 to 360: -20 reads as 340 and -75 as 285.
    EXPECT_LT(Distance(ToEuler(FromEuler(-20, 130, -75)), {340, 130, 285}), 1e-3f);
    EXPECT_LT(Distance(ToEuler(LookRotation({-1, 0, 1})), {0, 315, 0}), 1e-3f);
}

TEST(Math, RoundingIsHalfToEvenAndSaturates) {
    // Ties go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2. Values beyond an int stop at
    // its limits, and NaN becomes 0.
    const std::pair<double, int> cases[] = {{0.5, 0},        {1.5, 2},         {-2.5, -2},
                                            {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(Math, IntegerDrawsExcludeTheTopAndFloatDrawsAcceptCrossedBounds) {
    Rng rng(7);
    // The fourth slot catches a draw of the excluded top, 3, which would otherwise be written past
    // the array.
    int counts[4] = {};
    for (int i = 0; i < 3000; ++i) {
        ++counts[rng.Range(0, 3)];
        EXPECT_NEAR(rng.Range(2.f, -2.f), 0, 2);
    }
    for (int value = 0; value < 3; ++value) EXPECT_NEAR(counts[value], 1000, 100);
    EXPECT_EQ(counts[3], 0);
}

enum class Fruit { Apple = 1, Blood_Orange = 5 };

TEST(EnumNames, GoBothWaysAndSkipGaps) {
    EXPECT_EQ(EnumName(Fruit::Blood_Orange), "Blood_Orange");
    // 2 lies in the gap between the two enumerators, so it has no name.
    EXPECT_EQ(EnumName(Fruit{2}), "");
    EXPECT_EQ(EnumFromName<Fruit>("Apple"), Fruit::Apple);
    EXPECT_EQ(EnumFromName<Fruit>(""), std::nullopt);
    EXPECT_EQ(EnumValues<Fruit>(), (std::array{Fruit::Apple, Fruit::Blood_Orange}));
}

}  // namespace
}  // namespace vantorq
