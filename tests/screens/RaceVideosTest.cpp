/*
 * Checks that the videos for boosters, a nos charge and the race bonus grant something only when
 * they have run their course. CloseEarly and Watch press the same button in turn, and the tests
 * compare the car's flags, the saved charges or the money after each. The second attempt also
 * shows that breaking a video off does not use up the offer.
 */
#include "frame/ads/ADManager.h"
#include "frame/flow/UIManager.h"
#include "screens/ScreensTest.h"
#include "screens/result/CompletePanel.h"

namespace vantorq {
namespace {

/// The videos on offer around a race, each closed early and then watched, all by pointer.
class RaceVideosTest : public ScreensTest {
protected:
    void CloseEarly(std::string_view button) {
        game->ClickWhenReady(button);
        game->Run(2);
        game->Click("close");
        game->Run(1);
        EXPECT_EQ(Time::Scale(), 1) << button;
    }

    void Watch(std::string_view button) {
        game->ClickWhenReady(button);
        // Six seconds without a click let the video end by itself and its grant arrive.
        game->Run(6);
    }
};

TEST_F(RaceVideosTest, ABoosterIsFittedOnlyForAWatchedVideo) {
    LaunchAt(3, R"("Last Game Failed": 1, "BoostersTutorialPlayed": 1)");
    GoToStartLine();
    // The pairs hold references to the car's flags, so the loop reads their current values; copies
    // would stay as they were before the videos.
    const std::pair<const char*, const bool&> boosters[] = {{"booster-speed", PlayerCar().haveSpeedBoosterSkill},
                                                            {"booster-head-start", PlayerCar().haveNosSkill}};
    for (const auto& [button, isFitted] : boosters) {
        CloseEarly(button);
        EXPECT_FALSE(isFitted) << button;
        Watch(button);
        EXPECT_TRUE(isFitted) << button;
        EXPECT_FALSE(RaceManager::instance->hasRaceStarted) << button;
    }
    game->Tap(kOpenRoad);
    EXPECT_TRUE(RaceManager::instance->hasRaceStarted);
}

TEST_F(RaceVideosTest, AnEmptyNosButtonGetsAChargeOnlyForAWatchedVideo) {
    LaunchAt(3, R"("NosCount": 0, "nosTutorialPlayed": 1)");
    StartRace();
    CloseEarly("nos");
    EXPECT_EQ(PreferenceManager::GetSkillCount(), 0);
    EXPECT_FALSE(game->See().CanPress("skill-nos"));

    Watch("nos");
    EXPECT_EQ(PreferenceManager::GetSkillCount(), 1);
    game->Click("skill-nos");
    EXPECT_EQ(PreferenceManager::GetSkillCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RaceVideosTest, TheRaceBonusIsPaidOnlyForAWatchedVideo) {
    LaunchAt(3);
    StartRace();
    UIManager::instance->isCheat = true;
    Finish();
    game->Run(6);
    const float before = PreferenceManager::GetMoney();
    // The plain reward is not part of the bonus, so the video adds multiplier - 1 shares of it: a
    // multiplier of 3 on a reward of 100 would add 200.
    const float bonus = (ADManager::instance->rv_raceRewardMultiplier - 1) * CompletePanel::Instance->rewardMoney;
    // A bonus near 0 would pass the last money check unnoticed, since that allows 0.5 either way.
    ASSERT_GT(bonus, 1);

    CloseEarly("bonus");
    EXPECT_EQ(PreferenceManager::GetMoney(), before);
    EXPECT_TRUE(game->See().CanPress("claim"));

    Watch("bonus");
    EXPECT_NEAR(PreferenceManager::GetMoney(), before + bonus, 0.5f);
    EXPECT_FALSE(game->See().CanPress("bonus"));
}

}  // namespace
}  // namespace vantorq
