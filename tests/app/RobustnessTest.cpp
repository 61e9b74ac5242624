/*
 * Starts the game from stored values at or beyond the ends of their range, and taps a button far
 * more often than needed, then checks that play still goes on. Some values go in through the
 * preferences given to Launch, others through a player data file written before it. The bots then
 * play on from there, so a bad value has to survive the merge screen, the showroom and the race,
 * not just the loading.
 */
#include <limits>

#include "frame/data/Data.h"
#include "frame/economy/MoneyManager.h"
#include "frame/files/NrbfRecords.h"
#include "frame/files/SafeFile.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/hud/UnlockModManager.h"
#include "meta/skills/SkillManager.h"
#include "playtest/players/Autoplayer.h"
#include "playtest/players/RaceDriver.h"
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
    // The ranks in the store are the largest int, yet the part bought has to stop at the highest
    // level that a merge can reach, less the modifier.
    EXPECT_EQ(game->See().FindSlot("Cell00")->level,
              MergeController::maxMergeLevel - MergeController::modLevelModifier);
    EXPECT_EQ(MoneyManager::instance->money, 1);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 0);

    // Ending at 2 shows that -7 counts as level 1 before the raise; adding to the raw value would
    // give -6.
    PreferenceManager::SetFakeLevel(-7);
    PreferenceManager::IncreaseFakeLevel();
    EXPECT_EQ(PreferenceManager::GetFakeLevel(), 2);
}

TEST_F(Robustness, NumbersAtTheEndsOfTheirRangeInTheSaveLeaveTheGamePlaying) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    const struct {
        const char* store;
        PlayerLevelData record;
    } cases[] = {
        // Level 9 opens the showroom, which prices its cars by the ranks on record since the last car bought.
        {R"("fakeLevel": 9, "last_car_purchase_level": 1)", {.level = 4, .totalScore = 10, .bestRank = kLeast}},
        {R"("fakeLevel": 9, "last_car_purchase_level": 1)", {.level = 4, .totalScore = 10, .bestRank = kMost}},
        // The race is rated by the parts that won the level before.
        {R"("fakeLevel": 9)", {.level = 8, .totalScore = kMost, .bestRank = 1}},
        {R"("fakeLevel": 9)", {.level = 8, .totalScore = kLeast, .bestRank = 1}},
        {R"("fakeLevel": 2147483647)", {.level = 2, .bestRank = 1}},
    };
    // Every case starts from fresh player data with a single record, and the file is written
    // before Launch so that the start finds it.
    for (const auto& [store, record] : cases) {
        PlayerData save = Data::InitPlayerData();
        save.playerLevelData.push_back(record);
        SafeFile::Write(folder.Path() / "playerData.data", Nrbf::Save(save));
        // Doubled braces come out as single ones, so the case's entries are set into one JSON
        // object with the tutorial flags: {"fakeLevel": 9, "tutorialPlayed_fever": 1, ...}.
        Launch(fmt::format(R"({{{}, "tutorialPlayed_fever": 1, "nosTutorialPlayed": 1}})", store));
        Autoplayer player(*game);
        player.PlayToRace();
        EXPECT_EQ(View::CurrentPhase(), View::Phase::Race) << store;
    }
    // And on past the result to the next level.
    RaceDriver(*game).Drive();
    // This goes on in the game of the last case, whose fakeLevel was the largest int. The target
    // is read after the drive, so it is the level that the result left in the store.
    Autoplayer(*game).PlayTo(PreferenceManager::GetFakeLevel());
    EXPECT_TRUE(CanPress("race"));
}

TEST_F(Robustness, DrummingOnACloseButtonDoesNotKeepItsPanelUp) {
    Launch(R"({"fakeLevel": 3})");
    const std::function<void()> openers[] = {[] { SkillManager::instance->SetActive(true); },
                                             [] { UnlockModManager::instance->SetUnlockUI(RewardType::Mod_Engine); }};
    for (const auto& open : openers) {
        open();
        game->Run(1);
        // Without this check a panel that never opened would pass, since the loop below would not
        // tap at all.
        ASSERT_TRUE(CanPress("close"));
        // Tapping stops once the button is gone from view. A panel whose closing began anew with
        // each tap would still be up after 20 of them and would keep the race button out of reach.
        for (int tap = 0; tap < 20 && game->See().FindButton("close"); ++tap) game->Click("close");
        EXPECT_TRUE(CanPress("race"));
    }
}

}  // namespace
}  // namespace vantorq
