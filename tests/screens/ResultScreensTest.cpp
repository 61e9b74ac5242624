/*
 * Checks what a finished race pays, announces and lists, and where the player goes from there. Win
 * and Lose bring a race to its end and leave the result screen to the test; Win also stores the
 * balances from before the finish, so that payments can be measured as differences. Tests about
 * unlocks rewrite the level table in Data, from which the share of a reward reached so far is
 * worked out. The screens animate, so many checks first let some game time pass.
 */
#include "content/kit/Kit.h"
#include "engine/scene/SceneLoader.h"
#include "frame/data/Data.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/UIManager.h"
#include "frame/store/PreferenceStore.h"
#include "race/flow/RaceDifficultyManager.h"
#include "screens/ScreensTest.h"
#include "screens/result/CompletePanel.h"
#include "screens/result/CompleteRewardPanel.h"
#include "screens/result/RewardManager.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

class ResultScreensTest : public ScreensTest {
protected:
    void Win() {
        StartRace();
        moneyBefore = PreferenceManager::GetMoney();
        gemsBefore = PreferenceManager::GetDiamond();
        // Set before Finish, this makes the race count as won; Lose leaves it alone.
        UIManager::instance->isCheat = true;
        Finish();
    }

    void Lose() {
        StartRace();
        game->Run(4);
        Finish();
    }

    float moneyBefore = 0;
    int gemsBefore = 0;
};

enum class Leaving { Never, ByClaiming, ByLoading, ByQuitting };

class RaceRewardTest : public ResultScreensTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(RaceRewardTest, IsPaidExactlyOnce) {
    LaunchAt(3);
    Win();
    const int money = CompletePanel::Instance->rewardMoney;
    ASSERT_GT(money, 0);
    EXPECT_TRUE(Shows("1ST"));

    switch (GetParam()) {
        case Leaving::Never: game->Key("H"); break;
        case Leaving::ByClaiming: CompletePanel::Instance->CallClaimPressOP(); break;
        case Leaving::ByLoading: SceneLoader::Load(0); break;
        case Leaving::ByQuitting:
            game.reset();
            // The store is opened again from disk, so the sums below are those that were saved
            // when the game was torn down.
            PreferenceStore::Current().Open(folder.Path() / "preferences.json");
            break;
    }
    // Short of the next game scene, whose income would blur the sum.
    if (game) game->Run(GetParam() == Leaving::ByLoading ? 0.1f : 5);
    // An exact sum catches both a reward that was lost on the way out and one that was paid twice.
    EXPECT_FLOAT_EQ(PreferenceManager::GetMoney(), moneyBefore + static_cast<float>(money));
    EXPECT_EQ(PreferenceManager::GetDiamond(), gemsBefore + 6);
}

INSTANTIATE_TEST_SUITE_P(HoweverThePlayerLeaves, RaceRewardTest,
                         ::testing::Values(Leaving::Never, Leaving::ByClaiming, Leaving::ByLoading,
                                           Leaving::ByQuitting));

TEST_F(ResultScreensTest, TheLastShareOfACarRaisesTheCarLevelAndHoldsTheClaimUntilItIsSeen) {
    LaunchAt(3, R"("carLevel": 2)");
    // Levels 1 to 3 make up the car's shares. Two of three are 66 percent, where the display
    // starts, and winning level 3 fills it to 1.
    for (LevelData& row : Data::allLevelData) row.unlockable = row.level <= 3 ? RewardType::Car : RewardType::None;
    // The current level keeps its own copy of its row, so a change to the table does not reach it.
    LevelManager::instance->currentLevelData.unlockable = RewardType::Car;
    Win();
    // The car level rises at once, while the display is still at its old share and the claim is
    // held back.
    EXPECT_EQ(PreferenceManager::GetCarLevel(), 3);
    EXPECT_TRUE(Shows("66%"));
    EXPECT_FALSE(CanPress("claim"));
    game->Run(3);
    EXPECT_EQ(RewardManager::instance->rewardImage->Fill(), 1);
    EXPECT_TRUE(CanPress("claim"));
}

// A group of 101 levels: its 100th brings the fill to 0.990, short of the whole.
TEST_F(ResultScreensTest, APartIsAnnouncedOnlyOnceItsShareIsWhole) {
    constexpr int kGroupSize = 101;
    LaunchAt(3);
    Win();
    game->Run(4);
    // Replaced only after the win has played out, so that the finish itself still worked with the
    // real table.
    Data::allLevelData.clear();
    for (int level = 1; level <= kGroupSize; ++level) {
        Data::allLevelData.push_back({.level = level, .unlockable = RewardType::Mod_Engine});
    }
    struct Case {
        int level;
        bool announced;
    };
    // 50 of 101 is 0.495 and 100 of 101 is 0.990, neither of them whole; 101 of 101 is exactly 1.
    for (const Case& given : {Case{50, false}, Case{kGroupSize - 1, false}, Case{kGroupSize, true}}) {
        LevelManager& levels = *LevelManager::instance;
        levels.currentLevel = given.level;
        levels.currentLevelData = Data::allLevelData[given.level - 1];
        RewardManager& progress = *RewardManager::instance;
        // As an unlock announced on an earlier showing would have left them.
        progress.rewardText_car->SetActive(true);
        progress.rewardText_mod->SetActive(true);

        progress.ActivateRewardImage(RewardType::Mod_Engine, 1);
        EXPECT_EQ(progress.rewardText_mod->IsActive(), given.announced) << given.level;
        // Short of the whole both go; the whole shows its own and leaves the other as it was.
        EXPECT_EQ(progress.rewardText_car->IsActive(), given.announced) << given.level;
        game->Run(3.5f);
    }
}

TEST_F(ResultScreensTest, DriftIsAnnouncedWhateverTheCarLevel) {
    LaunchAt(3, R"("carLevel": 30)");
    // Drift gets a single level, so its share is whole as soon as level 3 is won.
    for (LevelData& row : Data::allLevelData) row.unlockable = row.level == 3 ? RewardType::Drift : RewardType::None;
    LevelManager::instance->currentLevelData.unlockable = RewardType::Drift;
    Win();
    game->Run(4);
    EXPECT_TRUE(Shows("DRIFT UNLOCKED!"));
}

TEST_F(ResultScreensTest, ALostRaceListsThePlayerLastAndRestartsAtTheMergeScreen) {
    LaunchAt(3);
    Lose();
    game->Run(2.5f);
    // Kept in a variable because the search below returns an iterator into its texts.
    const View view = game->See();
    const auto player = std::ranges::find(view.texts, PreferenceManager::GetPlayerName(), &View::Text::text);
    ASSERT_NE(player, view.texts.end());
    // The text listed just before the player's name is the place.
    EXPECT_EQ(std::prev(player)->text, "4");

    game->Click("restart");
    game->Run(1);
    EXPECT_EQ(game->See().phase, View::Phase::Merge);
}

TEST_F(ResultScreensTest, ALostEasyRaceRestartsAtTheStartLine) {
    LaunchAt(3);
    RaceDifficultyManager::instance->ForceDifficulty(GameDifficulty::Easy);
    Lose();
    game->ClickWhenReady("restart");
    EXPECT_TRUE(game->RunUntil([&] { return CanPress("booster-speed"); }, 10));
}

TEST_F(ResultScreensTest, DecliningThePlainRewardPopUpPaysTheRealPlace) {
    LaunchAt(3);
    Win();
    game->Run(4);
    Node& root = kit::MakeCanvas("Reward", 90);
    auto& popUp = root.Add<CompleteRewardPanel>();
    popUp.background = kit::AddDim(root);
    popUp.panel = kit::AddGroup(root, "Panel");
    popUp.currentMoneyText = kit::AddLabel(root, {}, "");
    popUp.rewardMoneyText = kit::AddLabel(root, {}, "");
    popUp.noButton = kit::AddTapArea(root, "no");
    popUp.watchButton = kit::AddTapArea(root, "watch");
    root.SetActive(true);

    // Read right before the choice, so the difference is what declining adds.
    const float before = MoneyManager::instance->money;
    popUp.NoThanksButton();
    EXPECT_EQ(std::to_string(RoundToInt(MoneyManager::instance->money - before)), popUp.currentMoneyText->Text());
    EXPECT_FALSE(popUp.watchButton->interactable);
    EXPECT_TRUE(UIManager::instance->leaderboardPanel->IsActive());
}

TEST_F(ResultScreensTest, WhenNoRaceCanBeLostEveryPlaceIsListedAndTheRealOnePaid) {
    LaunchAt(3);
    Main::instance->noHardFail = true;
    Lose();
    game->Run(4);
    const View view = game->See();
    for (const char* gems : {"+6", "+5", "+4", "+3"}) EXPECT_TRUE(view.Shows(gems)) << gems;
    EXPECT_TRUE(view.Shows("1ST"));
    EXPECT_FALSE(view.FindButton("bonus"));
    // The race was lost in fourth place, and the money is that of place 4 although the screen
    // treats nobody as a loser.
    EXPECT_EQ(CompletePanel::Instance->rewardMoney, MoneyManager::instance->CalculateReward(4));
}

}  // namespace
}  // namespace vantorq
