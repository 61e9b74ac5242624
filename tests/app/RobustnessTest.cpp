#include "frame/economy/MoneyManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/hud/UnlockModManager.h"
#include "meta/skills/SkillManager.h"
#include "support/GameTest.h"

namespace vantorq {
namespace {

using Robustness = GameTest;

TEST_F(Robustness, ValuesThatPlayCannotLeadToReadAsTheNearestThatItCan) {
    Launch(R"({"fakeLevel": 3, "Money": -3e38, "Diamond": -9, "Income": -2147483648, "InflationTires": -50,
               "PlayerTires": 2147483647, "PlayerRank": 2147483647, "carLevel": 2147483647,
               "last_car_purchase_level": -2147483648})");
    game->Run(2);
    game->Click("buy");
    EXPECT_EQ(game->See().FindSlot("Cell00")->level,
              MergeController::maxMergeLevel - MergeController::modLevelModifier);
    EXPECT_EQ(MoneyManager::instance->money, 1);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 0);

    PreferenceManager::SetFakeLevel(-7);
    PreferenceManager::IncreaseFakeLevel();
    EXPECT_EQ(PreferenceManager::GetFakeLevel(), 2);
}

TEST_F(Robustness, DrummingOnACloseButtonDoesNotKeepItsPanelUp) {
    Launch(R"({"fakeLevel": 3})");
    const std::function<void()> openers[] = {[] { SkillManager::instance->SetActive(true); },
                                             [] { UnlockModManager::instance->SetUnlockUI(RewardType::Mod_Engine); }};
    for (const auto& open : openers) {
        open();
        game->Run(1);
        ASSERT_TRUE(CanPress("close"));
        for (int tap = 0; tap < 20 && game->See().FindButton("close"); ++tap) game->Click("close");
        EXPECT_TRUE(CanPress("race"));
    }
}

}  // namespace
}  // namespace vantorq
