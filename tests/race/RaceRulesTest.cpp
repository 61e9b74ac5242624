/*
 * Checks small static rules for places, drift ranks and angles by value, without launching a game.
 */
#include <gtest/gtest.h>

#include "race/flow/RankManager.h"
#include "race/flow/RankUI.h"
#include "race/steering/Angles.h"

namespace vantorq {
namespace {

TEST(RaceRules, PlacesHaveTheirEnglishSuffixes) {
    // 11, 13 and 112 take "th" in spite of their last digit, while 21, 22 and 101 follow it.
    const std::pair<int, const char*> places[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},   {11, "th"},
                                                  {13, "th"}, {21, "st"}, {22, "nd"}, {101, "st"}, {112, "th"}};
    for (const auto& [place, suffix] : places) EXPECT_EQ(RankUI::GetSuffix(place), suffix) << place;
}

TEST(RaceRules, ADriftEarnsItsPlaceByPoints) {
    // First place needs more than 0.95, while exactly 0.3 is enough for third.
    const std::pair<float, int> goals[] = {{0.96f, 1}, {0.95f, 2}, {0.62f, 2}, {0.3f, 3}, {0.29f, 4}};
    for (const auto& [progress, place] : goals) EXPECT_EQ(RankManager::DriftRank(progress), place) << progress;
}

TEST(RaceRules, AnglesAreClampedOnTheSideThatTheyLieOn) {
    EXPECT_EQ(ClampAngle(-30, -60, 60), 330);
    EXPECT_EQ(ClampAngle(90, -60, 60), 60);
    // 200 is the same as -160, which lies nearer to -60 than to 60; results run from 0 to 360, so
    // -60 comes back as 300.
    EXPECT_EQ(ClampAngle(200, -60, 60), 300);
    EXPECT_EQ(ClampRotation(350, 10, 40), 10);

    // On a road that falls by 10 degrees a car may lean as far, but no farther and not the other way.
    const std::pair<float, float> pitches[] = {{4, 4}, {25, 10}, {350, 10}};
    for (const auto& [own, allowed] : pitches) EXPECT_EQ(WrapAngle(HardClampAngle(own, {5, 15})), allowed) << own;
}

}  // namespace

}  // namespace vantorq
