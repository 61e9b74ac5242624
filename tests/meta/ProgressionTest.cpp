/*
 * Covers what a player gains over time: skill points and the nodes they buy, experience that
 * raises the car level, and the map page that shows the current level. The three fixture names are
 * aliases of one class and serve to group the tests. Experience leads to skills, since a new car
 * level pays a point and opens the tree. Most checks read the preferences, some after a restart,
 * to show that a gain was saved.
 */
#include <ranges>

#include "engine/scene/Scene.h"
#include "frame/economy/MoneyManager.h"
#include "meta/MetaTest.h"
#include "meta/experience/PlayerExpManager.h"
#include "meta/map/LevelArea.h"
#include "meta/skills/SkillManager.h"

namespace vantorq {
namespace {

using SkillTree = MetaTest;
using Experience = MetaTest;
using LevelMapPage = MetaTest;

PurchaseState StateOf(SkillType type) {
    return PreferenceManager::GetPlayerCarSkillLockState(type);
}

// The result of the search is used unchecked, so the type must belong to a node of the current
// tree.
Skill& NodeOf(SkillType type) {
    return **std::ranges::find(SkillManager::instance->GetSkills(), type, &Skill::type);
}

TEST_F(SkillTree, IsBoughtFromTheBottomUpWhilePointsLast) {
    LaunchAt(kQuietLevel, R"("SkillPoint": 1)");
    game->Click("skills");
    // The exhaust node comes after the wheel node and is still locked, so this click must cost
    // nothing.
    game->ClickWhenReady("skill-exhaust");
    EXPECT_EQ(PreferenceManager::GetSkillPoint(), 1) << "a locked node cannot be bought";

    game->Click("skill-wheel");
    // The second click falls on a node that is already owned and must not charge again.
    game->Click("skill-wheel");
    // Buying the wheel has unlocked the exhaust, but the only point is spent. The node therefore
    // stays unlocked and is not owned.
    game->Click("skill-exhaust");
    Restart();
    EXPECT_EQ(PreferenceManager::GetSkillPoint(), 0);
    EXPECT_EQ(StateOf(SkillType::Unequippable_Wheel), PurchaseState::Owned);
    EXPECT_EQ(StateOf(SkillType::Unequippable_Exhaust), PurchaseState::Unlocked);
}

TEST_F(SkillTree, NodesPayWhatTheyShow) {
    LaunchAt(kQuietLevel, R"("Income": 40, "Diamond": 0)");
    game->Click("skills");
    game->Run(0.5f);
    const int income = MoneyManager::instance->income;
    ASSERT_EQ(income, 40);
    // The node offers 200 times the income: 200 * 40 = 8000, shown as $8k.
    EXPECT_TRUE(Shows("$8k"));

    const float money = MoneyManager::instance->money;
    // The nodes are called directly, past the clicks, the locks and the points, so that only their
    // payment is tested.
    NodeOf(SkillType::SoftCurrency).AcquireSkill();
    EXPECT_EQ(MoneyManager::instance->money, money + 8000);
    NodeOf(SkillType::HardCurrency).AcquireSkill();
    // Fifteen gem units of 15 + 3 each, which makes 270.
    EXPECT_EQ(PreferenceManager::GetDiamond(), (kQuietLevel + 3) * 15);
    NodeOf(SkillType::BonusIncomePercentage).AcquireSkill();
    // The income goes from 40 to 80, compared with the value read before any node was acquired.
    EXPECT_EQ(PreferenceManager::GetIncome(), 2 * income);
}

TEST_F(SkillTree, AVideoPaysAPoint) {
    LaunchAt(kQuietLevel);
    game->Click("skills");
    WatchVideo("skill-video");
    EXPECT_EQ(PreferenceManager::GetSkillPoint(), 1);
}

TEST_F(SkillTree, CanBeLeftOnTheGuidedLevelsToo) {
    // With 11 experience the car is one short of its next level, so adding 1 brings the tree up by
    // itself.
    LaunchAt(2, R"("PlayerCarXP": 11.0, "PlayerCarMaxModLevelTires": 2)");
    PlayerExpManager::instance->AddXp(1);
    ASSERT_TRUE(ComesToShow("SKILL TREE", 5));
    // On this level the tree has no video button, so closing must work without it.
    EXPECT_FALSE(CanPress("skill-video"));
    game->Click("close");
    game->Run(0.5f);
    ExpectMergeScreenIsFree();
}

TEST_F(SkillTree, AfterAResizeItLooksAsOneOpenedAtThatSize) {
    // Opened, the tree shows its foot, where the first nodes to learn are; a later player learns higher up.
    const char* const stores[] = {
        R"("Money": 5000.0)",
        R"("SkillPoint": 1, "PlayerCarSkillUnequippable_Wheel": 3, "PlayerCarSkillUnequippable_Exhaust": 2)"};
    // The first size of each list is the one the game opens at and the last is the one compared.
    // The final list gets there in two steps, to show that errors do not add up.
    const std::vector<Vec2> resizes[] = {{{1080, 2520}, {540, 960}},
                                         {{540, 960}, {1080, 2520}},
                                         {{720, 1280}, {1080, 1920}},
                                         {{1080, 1920}, {720, 1280}},
                                         {{1080, 2520}, {720, 1280}, {540, 960}}};
    // Launches at the first size, opens the tree and goes through the remaining sizes, with a
    // second after each for the layout to settle.
    const auto openThrough = [&](std::string_view store, const std::vector<Vec2>& screens) {
        options.width = static_cast<int>(screens.front().x);
        options.height = static_cast<int>(screens.front().y);
        LaunchAt(7, store);
        game->Run(2);
        game->Click("skills");
        game->Run(1);
        for (const Vec2& screen : screens | std::views::drop(1)) {
            game->Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            game->Run(1);
        }
        return game->See();
    };

    for (const std::string_view store : stores) {
        for (const std::vector<Vec2>& screens : resizes) {
            SCOPED_TRACE(fmt::format("{}, {}x{} to {}x{} in {} steps", store, screens.front().x, screens.front().y,
                                     screens.back().x, screens.back().y, screens.size() - 1));
            // A list with only the final size means that no resize takes place, which gives the
            // picture to compare with.
            const View fresh = openThrough(store, {screens.back()});
            const View resized = openThrough(store, screens);
            // Both nodes must be within reach on the fresh screen; otherwise two equally wrong
            // screens could match.
            EXPECT_TRUE(fresh.CanPress("skill-wheel") && fresh.CanPress("skill-nos"));
            ExpectLooksAlike(resized, fresh);
        }
    }
}

TEST_F(Experience, AJumpOverTwoLevelsPaysOnePointAndOpensTheTree) {
    LaunchAt(kQuietLevel, R"("PlayerCarXP": 11.0, "PlayerCarMaxModLevelTires": 2)");
    EXPECT_TRUE(Shows("CAR LV 1"));
    // From 11 to 18 experience the car passes level 2 and lands on level 3. The label follows at
    // once, while the point is paid a single time and not once for each level.
    PlayerExpManager::instance->AddXp(7);
    EXPECT_TRUE(Shows("CAR LV 3"));
    EXPECT_TRUE(ComesToShow("SKILL TREE", 5));
    EXPECT_EQ(PreferenceManager::GetSkillPoint(), 1);
}

TEST_F(Experience, QuittingWhileTheBarFillsKeepsTheLevelsPoint) {
    LaunchAt(kQuietLevel, R"("PlayerCarXP": 11.0, "PlayerCarMaxModLevelTires": 2)");
    game->Run(1);
    PlayerExpManager::instance->AddXp(1);
    // Too short for the bar to fill, so the restart cuts in before the level-up has played out.
    game->Run(0.2f);
    Restart();
    // The point may be paid after the next start, so the game gets two seconds before it is looked
    // for.
    game->Run(2);
    EXPECT_EQ(PreferenceManager::GetSkillPoint(), 1);
}

TEST_F(Experience, TheBoosterMultipliesGainsWhileItRuns) {
    // This much experience is past the last threshold, so no level-up gets in the way of the
    // booster.
    LaunchAt(kQuietLevel, R"("PlayerCarXP": 100000.0)");
    PlayerExpManager& experience = *PlayerExpManager::instance;
    experience.chance = 100;
    experience.TryRunXPBooster();
    experience.AddXp(1);
    // One second beyond the duration, so that the second gain falls outside the booster.
    game->Run(experience.xpBoosterDuration + 1);
    experience.AddXp(1);
    // The first gain of 1 counts as many times as the multiplier says, the second counts once.
    EXPECT_EQ(PreferenceManager::GetPlayerCarXP(), 100000 + experience.xpBoosterMultiplier + 1);
    EXPECT_FALSE(experience.xpBoosterPanel->IsActive());
}

TEST_F(Experience, StaysAtTheTopLevelPastTheLastThreshold) {
    LaunchAt(kQuietLevel, R"("PlayerCarXP": 100000.0)");
    game->Run(3);
    // The highest level equals the number of thresholds, so experience past the last of them must
    // not lead to a level without an entry.
    EXPECT_TRUE(Shows(fmt::format("CAR LV {}", PlayerExpManager::instance->carLevelUpExperinces.size())));
    EXPECT_EQ(PreferenceManager::GetSkillPoint(), 0);
}

TEST_F(LevelMapPage, HoldsTheCurrentLevelBetweenItsLeagues) {
    // A page holds four levels and begins at level - (level - 1) % 4: for 15 that is 15 - 2 = 13,
    // and for 400 it is 400 - 3 = 397. Levels 15 and 16 share a page but not a league, so the
    // league must come from the level and not from the page.
    const struct {
        int level, firstOnPage;
        const char* league;
    } cases[] = {{2, 1, "BRONZE"}, {15, 13, "EMERALD"}, {16, 13, "DIAMOND"}, {400, 397, "LEGEND"}};
    for (const auto& [level, firstOnPage, league] : cases) {
        LaunchAt(level);
        EXPECT_EQ(Scene::Find<LevelArea>()->Level(), firstOnPage);
        EXPECT_TRUE(Shows(league)) << level;
        // Exactly the area of the current level may be lit, so the others are checked for being
        // off as well.
        for (const LevelArea* area : Scene::FindAll<LevelArea>()) {
            EXPECT_EQ(area->highlightImage->IsActive(), area->Level() == level);
        }
    }
}

}  // namespace

}  // namespace vantorq
