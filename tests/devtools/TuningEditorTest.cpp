/*
 * Plays the tuning editor the way a designer does: it clicks steppers, tabs and Apply in a running
 * game, then reads back the labels, the saved record and the parameters that the game plays with.
 * Most tests compare against a copy of the parameters taken right after launch, so expectations
 * are offsets from the built-in table and seldom fixed numbers. To start from an unusual record, a
 * test edits or saves one first and then restarts, since the file is read on the way up. A level's
 * row sits at index level - 1 while the table is in order, and the tests lean on that throughout.
 */
#include "devtools/editor/DataModifier.h"
#include "devtools/editor/DebugMain.h"
#include "devtools/editor/DebugOutput.h"
#include "devtools/editor/DebugRequiredModManager.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "frame/data/Data.h"
#include "frame/files/NrbfRecords.h"
#include "frame/files/SafeFile.h"
#include "frame/store/PreferenceManager.h"
#include "playtest/players/Autoplayer.h"
#include "support/GameTest.h"

namespace vantorq {
namespace {

// Fixture that launches the game with developer tools on and a stored progress of level 3. That
// stored level is what later shows whether an Apply wiped the progress or left it alone.
class TuningEditor : public GameTest {
protected:
    // The option has to be set before Launch, and the copy taken after it, as the editor's
    // instance exists only once the game runs. The copy comes before any edit, which makes it the
    // baseline for every test.
    void SetUp() override {
        options.launch.developerTools = true;
        Launch(R"({"fakeLevel": 3})");
        builtIn = DebugMain::instance->parameters;
    }

    /// Scrolls the button into view first, if it lies in a list.
    void Click(std::string_view name, int times = 1) {
        // The name must belong to a node that is in the scene now, because the pointer is used
        // without a check. Open the tab that holds a button before clicking it.
        const Node& button = *Scene::FindNode(name);
        if (ScrollView* list = button.GetInParent<ScrollView>()) list->CenterOn(button);
        // A count of zero or less clicks nothing, so callers that compute the count as a
        // difference of levels need a positive one. Time runs before each click and not after the
        // last, so a test that looks at positions runs the game once more itself.
        for (int i = 0; i < times; ++i) {
            game->Run(0.3f);
            game->Click(name);
        }
    }

    // Returns the live label, not a copy. Its color and text change with the next click, so copy
    // what must be compared later, and look it up again after a restart.
    static const Label& ValueOf(std::string_view stepper) { return *Scene::FindNode(stepper)->GetInChildren<Label>(); }
    bool CanApply() const { return CanPress("apply"); }

    // A value of its own, apart from the instance's parameters. Tests may change those through a
    // reference and still compare with this.
    DebugParameters builtIn;
};

TEST_F(TuningEditor, AppliedValuesSurviveARestartAndReachTheGame) {
    EXPECT_FALSE(CanApply());
    // One edit or more from each tab, all gathered by a single Apply at the end. The order
    // matters: each tab comes before its own buttons. Stepper names count from 1 and the arrays
    // from 0, so "fails-2" is bases[1] and "mode-1" is incrementals[0].
    for (const char* button : {"tab-difficulty", "fails-2-up", "mode-1", "tab-parts", "max-up", "level-9-up", "tab-ads",
                               "rvBubble_spawnChance-down", "tab-game", "modInflation-up", "apply"}) {
        Click(button);
    }
    // Apply is dead again once everything pending has been written.
    EXPECT_FALSE(CanApply());

    Restart();
    Click("continue");
    ASSERT_TRUE(game->RunUntil([] { return View::CurrentPhase() == View::Phase::Merge; }, 5));
    // These are the parameters in play, not the editor's copy, so the checks below cover the whole
    // way from the click through the file to the game.
    const DebugParameters& played = Data::mainParameters;
    EXPECT_FLOAT_EQ(played.difficultyFormula.bases[1], builtIn.difficultyFormula.bases[1] + 0.05f);
    EXPECT_NE(played.difficultyFormula.incrementals[0].mode, builtIn.difficultyFormula.incrementals[0].mode);
    EXPECT_EQ(played.requiredModFormula.maxReq, builtIn.requiredModFormula.maxReq + 1);
    // Stepping level 9 leaves an entry for that level in the list of overrides.
    EXPECT_THAT(*played.requiredModFormula.overriddenLevels,
                testing::Contains(testing::Field(&OverrideRequiredCount::level, 9)));
    EXPECT_FLOAT_EQ(played.rvParameters.rvBubble_spawnChance, builtIn.rvParameters.rvBubble_spawnChance - 0.01f);
    EXPECT_EQ(played.gameParameters.modInflation, builtIn.gameParameters.modInflation + 1);
    EXPECT_EQ(PreferenceManager::GetFakeLevel(), 3) << "only the reward page wipes the progress";
}

TEST_F(TuningEditor, AValueAppliedOnADiskThatCannotTakeItStaysAppliedUntilTheDiskDoes) {
    // A folder in the way of the record's draft, as a full or broken disk would be.
    const auto draft = folder.Path() / "dataParameters.data.new";
    // The child folder keeps the draft from being empty, so a plain remove cannot clear it away
    // and the write keeps failing until the test takes the whole tree down.
    std::filesystem::create_directories(draft / "in the way");
    const int inflation = builtIn.gameParameters.modInflation + 1;
    for (const char* button : {"tab-game", "modInflation-up", "apply"}) Click(button);
    ExpectProblems(1);  // said once, however often it is tried again

    // There is no restart here on purpose of the check: the value has to reach the game from
    // memory, as the disk holds nothing of it yet.
    Click("continue");
    ASSERT_TRUE(game->RunUntil([] { return View::CurrentPhase() == View::Phase::Merge; }, 5));
    EXPECT_EQ(Data::mainParameters.gameParameters.modInflation, inflation) << "the game plays it";
    for (const char* button : {"dev-menu", "tuning", "tab-game"}) game->ClickWhenReady(button);
    EXPECT_EQ(ValueOf("modInflation").Text(), std::to_string(inflation)) << "the editor opened again shows it";

    std::filesystem::remove_all(draft);
    // Nobody presses Apply again. Once the folder is gone, running the game is enough for the
    // pending record to be written.
    game->Run(4);
    const std::optional<std::string> bytes = SafeFile::Read(Data::DebugParametersPath());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Nrbf::Load<DebugParameters>(*bytes).gameParameters.modInflation, inflation);
}

TEST_F(TuningEditor, RewardsMayNotShareALevelAndSavingThemWipesTheProgress) {
    // Rows without a start reward count as 0, so the largest projected value belongs to the
    // highest level that starts one. With rewards at levels 5 and 8 and none at 9, the projections
    // are 5, 8 and 0, and the result is 8.
    const int last = std::ranges::max(builtIn.levelData, {}, [](const DebugLevelData& row) {
                         return row.startReward == RewardType::None ? 0 : row.level;
                     }).level;
    // The difference in levels is the number of clicks, which puts the exhaust exactly on the
    // level of the last reward.
    Click("unlock-exhaust-up", last - builtIn.GetRewardLevel(RewardType::Mod_Exhaust));
    // On the reward steppers red marks a level that is taken, green a valid change still to apply,
    // and white the value that the file already has.
    EXPECT_EQ(ValueOf("unlock-exhaust").color, kRed);
    EXPECT_FALSE(CanApply());

    // One step further is the first level past all the rewards, so the clash is gone.
    Click("unlock-exhaust-up");
    EXPECT_EQ(ValueOf("unlock-exhaust").color, kGreen);
    Click("apply");
    const DebugParameters saved = Data::LoadDebugParametersData();
    EXPECT_EQ(saved.levelData.size(), builtIn.levelData.size());
    // Index last - 1 is the level just before the new one. It now heads for the exhaust, while the
    // level that starts it, at index last, heads for nothing.
    EXPECT_EQ(saved.levelData[last - 1].unlockable, RewardType::Mod_Exhaust);
    EXPECT_EQ(saved.levelData[last].unlockable, RewardType::None);
    // The key itself must be gone from the stored preferences; a getter could hide that behind a
    // default.
    EXPECT_EQ(game->Preferences().find("fakeLevel"), std::string::npos);
}

TEST_F(TuningEditor, MovingOneRewardKeepsTheRestOfTheTable) {
    const int drift = builtIn.GetRewardLevel(RewardType::Drift);
    std::vector<DebugLevelData> expected = builtIn.levelData;
    // The old row keeps only its level and now heads for drift, since drift starts one level
    // later. The next row gets drift as its start and view reward and keeps whatever else it held.
    expected[drift - 1] = {.level = drift, .unlockable = RewardType::Drift};
    expected[drift].startReward = expected[drift].viewReward = RewardType::Drift;
    ASSERT_EQ(expected[drift].viewReward, RewardType::Drift) << "the next row held nothing to lose";

    Click("unlock-drift-up");
    Click("apply");
    // Compares whole rows over the whole table, so a change to any other level fails here too.
    EXPECT_EQ(Data::LoadDebugParametersData().levelData, expected);
}

// The page lists the rewards by kind; it shows them by level from the top, and one that passes another on the way.
TEST_F(TuningEditor, TheRewardsStandInLevelOrderFromTheTop) {
    // Pairs each row's height on the screen with its level and sorts by height, which gives the
    // levels in the order the eye meets them, whatever order the names are listed in.
    const auto levelsFromTheTop = [&] {
        const View view = game->See();
        std::vector<std::pair<float, int>> rows;
        for (const char* row : {"exhaust", "engine", "spoiler", "shop", "wheel", "challenger", "drift"}) {
            const std::string stepper = fmt::format("unlock-{}", row);
            rows.emplace_back(view.FindButton(stepper + "-up")->at.y, std::stoi(ValueOf(stepper).Text()));
        }
        std::ranges::sort(rows);
        std::vector<int> levels;
        for (const auto& [y, level] : rows) levels.push_back(level);
        return levels;
    };
    // Gives the page time to lay out its rows before their positions are read.
    game->Run(0.3f);
    EXPECT_TRUE(std::ranges::is_sorted(levelsFromTheTop())) << testing::PrintToString(levelsFromTheTop());

    // The two must be neighbors for the test to mean anything: the first click puts the shop on
    // the wheel's level, the second takes it past, and the rows have to swap.
    ASSERT_EQ(builtIn.GetRewardLevel(RewardType::Spin), builtIn.GetRewardLevel(RewardType::Shop) + 1);
    Click("unlock-shop-up", 2);
    game->Run(0.3f);
    EXPECT_TRUE(std::ranges::is_sorted(levelsFromTheTop())) << testing::PrintToString(levelsFromTheTop());
}

// A table may list its levels in any order. The game plays them by level, so the page shows a reward at the lowest
// level that gives it, and an Apply writes the table by level.
TEST_F(TuningEditor, ATableOutOfLevelOrderIsShownAndAppliedByLevel) {
    const int shop = builtIn.GetRewardLevel(RewardType::Shop);
    const int drift = builtIn.GetRewardLevel(RewardType::Drift);
    // A second, later start for the shop. The page has to show the lower of the two.
    constexpr int kShopAgain = 9;
    DebugParameters& record = DebugMain::instance->parameters;
    // Index by level first and reverse afterwards; once the rows are turned round, level - 1 no
    // longer finds the right one. The reference is also done with before the restart.
    record.levelData[kShopAgain - 1].startReward = RewardType::Shop;
    std::ranges::reverse(record.levelData);
    DebugMain::instance->SaveParameters();
    Restart();
    EXPECT_EQ(ValueOf("unlock-shop").Text(), std::to_string(shop));
    EXPECT_THAT(DebugOutput::Summarize(DebugMain::instance->parameters),
                testing::Contains(testing::AllOf(testing::Field(&DebugOutput::Line::caption, "Shop"),
                                                 testing::Field(&DebugOutput::Line::value, std::to_string(shop)))));

    // Built from the untouched table, in level order and without the second shop at level 9. So
    // the Apply has to sort the rows and drop the repeated start as well as move drift.
    std::vector<DebugLevelData> expected = builtIn.levelData;
    expected[drift - 1] = {.level = drift, .unlockable = RewardType::Drift};
    expected[drift].startReward = expected[drift].viewReward = RewardType::Drift;
    Click("unlock-drift-up");
    Click("apply");
    EXPECT_EQ(Data::LoadDebugParametersData().levelData, expected);
}

TEST_F(TuningEditor, ARewardMayNotTakeTheLevelOfOneThatThePageDoesNotShow) {
    DebugParameters& record = DebugMain::instance->parameters;
    const int level = record.GetRewardLevel(RewardType::Drift) + 1;
    // This kind of reward has no stepper on the page. It sits one level above drift, so the first
    // click up runs into it and the second one passes it.
    record.levelData[level - 1].startReward = RewardType::Feature;
    DebugMain::instance->SaveParameters();
    Restart();

    Click("unlock-drift-up");
    EXPECT_EQ(ValueOf("unlock-drift").color, kRed);
    EXPECT_FALSE(CanApply());
    Click("unlock-drift-up");
    Click("apply");
    EXPECT_EQ(Data::LoadDebugParametersData().levelData[level - 1].startReward, RewardType::Feature);
}

// The challenger's introduction and the second level's guide would fight over the screen.
TEST_F(TuningEditor, TheChallengerComesAtTheThirdLevelAtTheEarliest) {
    // As many clicks as its level would bring the challenger to 0 if nothing held it. From level
    // 10, seven clicks reach 3 and the other three must change nothing.
    Click("unlock-challenger-down", builtIn.GetRewardLevel(RewardType::DragIntro));
    EXPECT_EQ(ValueOf("unlock-challenger").Text(), "3");

    DebugParameters& record = DebugMain::instance->parameters;
    // Clears the challenger from its own row, so that level 2 below is the only place that starts
    // it.
    for (DebugLevelData& row : record.levelData) {
        if (row.startReward == RewardType::DragIntro) row = {.level = row.level};
    }
    record.levelData[1].startReward = record.levelData[1].viewReward = RewardType::DragIntro;
    // An odd amount that serves as a marker: if loading fell back to the built-in parameters
    // because of the early challenger, this would be lost.
    record.gameParameters.modStartCost += 11;
    DebugMain::instance->SaveParameters();

    // Such a file comes from an editor that let the challenger come sooner. It keeps all else the designer set.
    Restart();
    const int free = 7;
    // Guards the choice of level 7: apart from what it heads for, its row must hold nothing, or
    // the challenger could not land there.
    ASSERT_EQ(builtIn.levelData[free - 1], (DebugLevelData{free, builtIn.levelData[free - 1].unlockable}));
    EXPECT_EQ(ValueOf("unlock-challenger").Text(), std::to_string(free));
    EXPECT_EQ(ValueOf("unlock-drift").Text(), std::to_string(builtIn.GetRewardLevel(RewardType::Drift)));
    EXPECT_EQ(DebugMain::instance->parameters.gameParameters.modStartCost, builtIn.gameParameters.modStartCost + 11);
    Click("tab-game");
    // An edit on another tab is enough, as an Apply writes the whole record, the challenger's new
    // level included.
    Click("modInflation-up");
    Click("apply");
    const DebugParameters saved = Data::LoadDebugParametersData();
    EXPECT_EQ(saved.GetRewardLevel(RewardType::DragIntro), free);
    EXPECT_EQ(saved.gameParameters.modStartCost, builtIn.gameParameters.modStartCost + 11);
}

// A designer sees the challenger where the game brings it, and an Apply writes it there, so the next start moves
// nothing.
TEST_F(TuningEditor, TheChallengerIsShownWhereTheGameBringsIt) {
    constexpr int kFree = 7;  // The first level from 3 on with no reward, once the challenger is off level 10.
    // Each case gives the levels at which the file starts the challenger, the level where it must
    // be played, and the text of the summary. When the two differ, the text names both: a file
    // with level 2 reads "2, PLAYED AT 7", and one with no row has a dash in front.
    const struct {
        const char* what;
        std::vector<int> levels;
        int shown;
        const char* summary;
    } cases[] = {
        {"no row", {}, kFree, "-, PLAYED AT 7"},
        {"below the first level", {0}, kFree, "0, PLAYED AT 7"},
        {"too soon, and again later", {2, 10}, kFree, "2, PLAYED AT 7"},
        {"twice, both late enough", {10, 11}, 10, "10"},
    };
    for (const auto& [what, levels, shown, summary] : cases) {
        DebugParameters record = builtIn;
        std::vector<DebugLevelData>& rows = record.levelData;
        // Takes the built-in challenger off level 10 but keeps what that level heads for. Each
        // case then adds its own starts.
        rows[10 - 1] = {.level = 10, .unlockable = rows[10 - 1].unlockable};
        for (const int level : levels) {
            // The table has no row for level 0, so one goes in at the front. That shifts every
            // later index by one, so a level below 1 must be the last in its case.
            if (level < 1) rows.insert(rows.begin(), {.level = level});
            DebugLevelData& row = level < 1 ? rows.front() : rows[level - 1];
            row.startReward = row.viewReward = RewardType::DragIntro;
        }
        Data::SaveDebugParametersData(record);
        Restart();
        EXPECT_EQ(ValueOf("unlock-challenger").Text(), std::to_string(shown)) << what;
        // The moves made at loading are passed along, as the parameters alone already hold the
        // corrected level and could not tell what the file said.
        const auto lines = DebugOutput::Summarize(DebugMain::instance->parameters, DebugMain::instance->moved);
        EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::Field(&DebugOutput::Line::caption, "DragIntro"),
                                                            testing::Field(&DebugOutput::Line::value, summary))))
            << what;
        EXPECT_EQ(Data::LoadDebugParametersData().GetRewardLevel(RewardType::DragIntro), shown)
            << what << ": the game brings it there before any Apply";

        // Moving drift gives Apply something to write; the challenger itself is never touched.
        Click("unlock-drift-up");
        Click("apply");
        EXPECT_TRUE(DebugMain::instance->moved.empty()) << what;
        // The capture spans just the load, which must no longer report a challenger moved for the
        // time being. Each capture has to be ended by reading it before the next round starts
        // another.
        testing::internal::CaptureStderr();
        const DebugParameters saved = Data::LoadDebugParametersData();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("UNTIL THE TUNING EDITOR")))
            << what;
        EXPECT_EQ(saved.GetRewardLevel(RewardType::DragIntro), shown) << what;
        // A file with starts at 10 and 11 must come back with the one at 10 alone.
        EXPECT_EQ(std::ranges::count(saved.levelData, RewardType::DragIntro, &DebugLevelData::startReward), 1) << what;
    }
}

// The file still holds the level that the game moves the challenger from, so once the page is touched, the table it
// shows is a change to apply, even when every row is back where it started.
TEST_F(TuningEditor, AChallengerThatTheGameMovesIsAChangeToApply) {
    // Level is where the file starts the challenger, or empty for no row at all; row is the
    // stepper that gets touched. Touching drift must do as much for the challenger as touching the
    // challenger itself.
    const struct {
        const char* what;
        std::optional<int> level;
        const char* row;
    } cases[] = {{"too soon", 2, "challenger"}, {"too soon", 2, "drift"}, {"no row", std::nullopt, "challenger"}};
    for (const auto& [what, level, row] : cases) {
        DebugParameters record = builtIn;
        for (DebugLevelData& each : record.levelData) {
            if (each.startReward == RewardType::DragIntro) each = {.level = each.level, .unlockable = each.unlockable};
        }
        if (level)
            record.levelData[*level - 1].startReward = record.levelData[*level - 1].viewReward = RewardType::DragIntro;
        Data::SaveDebugParametersData(record);
        Restart();
        // The move at loading is not an edit by itself, so a page that was only opened offers
        // nothing to apply.
        EXPECT_FALSE(CanApply()) << what << ": nothing was edited yet";

        const std::string stepper = fmt::format("unlock-{}", row);
        Click(stepper + "-up");
        // Up and down again leaves every number as it was. What remains to apply is only the
        // difference between the page and the file.
        Click(stepper + "-down");
        EXPECT_EQ(ValueOf("unlock-challenger").color, kGreen) << what << ", " << row;
        EXPECT_EQ(ValueOf("unlock-drift").color, kWhite) << what << ", " << row << ": the file has it there";
        ASSERT_TRUE(CanApply()) << what << ", " << row;
    }
    // Applies what the last case left pending, the record with no row for the challenger.
    // Reordering the cases changes what is checked from here on.
    Click("apply");
    testing::internal::CaptureStderr();
    const DebugParameters saved = Data::LoadDebugParametersData();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("UNTIL THE TUNING EDITOR")));
    EXPECT_EQ(saved.GetRewardLevel(RewardType::DragIntro), 7);
}

// The game brings the challenger at the lowest level that starts it. Any Apply writes that one alone, so that the level
// map no longer shows it again later.
TEST_F(TuningEditor, AnApplyFromAnotherPageKeepsOneChallenger) {
    const struct {
        const char* what;
        std::vector<int> levels;
        int kept;
    } cases[] = {{"too soon, and again later", {2, 10}, 7}, {"twice, both late enough", {10, 11}, 10}};
    for (const auto& [what, levels, kept] : cases) {
        DebugParameters record = builtIn;
        // The built-in start at level 10 stays in place, so the first case really has two starts,
        // at 2 and 10. As 2 is too soon, the one that remains is at 7.
        for (const int level : levels)
            record.levelData[level - 1].startReward = record.levelData[level - 1].viewReward = RewardType::DragIntro;
        Data::SaveDebugParametersData(record);
        Restart();
        for (const char* button : {"tab-game", "modInflation-up", "apply"}) Click(button);

        const DebugParameters saved = Data::LoadDebugParametersData();
        EXPECT_EQ(saved.GetRewardLevel(RewardType::DragIntro), kept) << what;
        // Both fields are checked, as a view reward left behind would still show the challenger on
        // the map at a level that no longer starts it.
        for (const DebugLevelData& row : saved.levelData) {
            if (row.level == kept) continue;
            EXPECT_NE(row.startReward, RewardType::DragIntro) << what << ", level " << row.level;
            EXPECT_NE(row.viewReward, RewardType::DragIntro) << what << ", level " << row.level;
        }
        EXPECT_EQ(saved.gameParameters.modInflation, builtIn.gameParameters.modInflation + 1) << what;
        // The challenger was moved by the game and not by the designer, so the stored progress has
        // to stay.
        EXPECT_EQ(PreferenceManager::GetFakeLevel(), 3) << what << ": only a change of the rewards wipes the progress";
    }
}

// With no row for the challenger or the prize wheel, the game still brings it at the level that the page shows.
TEST_F(TuningEditor, ARecordWithoutARewardBringsItWhereThePageShowsIt) {
    // The page and the game use different names for the same reward, hence both row and button:
    // the prize wheel is "wheel" in the editor and "spin" in the game.
    const struct {
        RewardType reward;
        const char* row;
        int shown;
        const char* button;
    } cases[] = {{RewardType::DragIntro, "challenger", 7, "challenger"}, {RewardType::Spin, "wheel", 2, "spin"}};
    for (const auto& [reward, name, shown, button] : cases) {
        DebugParameters record = builtIn;
        for (DebugLevelData& row : record.levelData) {
            if (row.startReward == reward) row = {.level = row.level, .unlockable = row.unlockable};
        }
        Data::SaveDebugParametersData(record);
        // A fresh launch, so that the progress stands at the very level where the reward is due.
        // Doubled braces print as single ones: for 7 the text is {"fakeLevel": 7,
        // "GarageLevelIsPlayed7": 1}.
        Launch(fmt::format(R"({{"fakeLevel": {0}, "GarageLevelIsPlayed{0}": 1}})", shown));
        EXPECT_EQ(ValueOf(fmt::format("unlock-{}", name)).Text(), std::to_string(shown)) << name;
        Click("continue");
        EXPECT_TRUE(game->RunUntil([&] { return CanPress(button); }, 30)) << name;
    }
}

// Every reward of the page that the record never starts comes where the page shows it, placed in the page's order, and
// the levels before a part kind or drift so placed head for it on the result screen. Any Apply writes them there.
TEST_F(TuningEditor, RewardsThatTheRecordNeverStartsComeWhereThePageShowsThem) {
    using enum RewardType;
    // The rewards in left lose their rows, and given tells where each must turn up. The placing is
    // one after another: drift alone comes at 2, but with the engine missing too, the engine takes
    // 2 first and drift goes to 7.
    const struct {
        const char* what;
        std::vector<RewardType> left;
        std::vector<std::pair<RewardType, int>> given;
    } cases[] = {
        {"no prize wheel", {Spin}, {{Spin, 2}}},
        {"no engine", {Mod_Engine}, {{Mod_Engine, 2}}},
        {"no drift", {Drift}, {{Drift, 2}}},
        {"no engine and no drift", {Mod_Engine, Drift}, {{Mod_Engine, 2}, {Drift, 7}}},
        {"no car shop and no prize wheel", {Shop, Spin}, {{Shop, 2}, {Spin, 5}}},
    };
    const std::pair<RewardType, const char*> steppers[] = {
        {Mod_Exhaust, "exhaust"}, {Mod_Engine, "engine"},    {Mod_Spoiler, "spoiler"}, {Shop, "shop"},
        {Spin, "wheel"},          {DragIntro, "challenger"}, {Drift, "drift"}};
    for (const auto& [what, left, given] : cases) {
        DebugParameters record = builtIn;
        for (DebugLevelData& row : record.levelData) {
            if (std::ranges::find(left, row.startReward) != left.end())
                row = {.level = row.level, .unlockable = row.unlockable};
        }
        Data::SaveDebugParametersData(record);
        Restart();
        // Loaded before any Apply, so this is the table as the game completes it by itself. It
        // serves as the reference for the page here and for the saved file further down.
        const DebugParameters played = Data::LoadDebugParametersData();
        for (const auto& [reward, stepper] : steppers) {
            EXPECT_EQ(ValueOf(fmt::format("unlock-{}", stepper)).Text(), std::to_string(played.GetRewardLevel(reward)))
                << what << ": the page and the game agree on " << stepper;
        }
        const auto lines = DebugOutput::Summarize(DebugMain::instance->parameters, DebugMain::instance->moved);
        for (const auto& [reward, level] : given) {
            EXPECT_EQ(played.GetRewardLevel(reward), level) << what << ", " << EnumName(reward);
            EXPECT_THAT(lines, testing::Contains(testing::AllOf(
                                   testing::Field(&DebugOutput::Line::caption, std::string(EnumName(reward))),
                                   testing::Field(&DebugOutput::Line::value, fmt::format("-, PLAYED AT {}", level)))))
                << what;
            // Only some kinds are goals that a level heads for. The row before is at level - 2:
            // for a reward at level 7 that is index 5, the row of level 6. This needs a level of
            // at least 2, which each case has.
            if (DebugParameters::IsUnlockGoal(reward)) {
                EXPECT_EQ(played.levelData[level - 2].unlockable, reward) << what << ": the level before heads for it";
            }
        }

        for (const char* button : {"tab-game", "modInflation-up", "apply"}) Click(button);
        testing::internal::CaptureStderr();
        const DebugParameters saved = Data::LoadDebugParametersData();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("UNTIL THE TUNING EDITOR")))
            << what;
        // Writing the table must not place anything anew: what the player has met so far and what
        // the file says have to agree row by row.
        EXPECT_EQ(saved.levelData, played.levelData) << what << ": the file holds what was played";
    }
}

// A level as high as a number goes is the file's to hold; a step past it keeps it.
TEST_F(TuningEditor, AStepPastTheHighestLevelKeepsIt) {
    constexpr int kHighest = std::numeric_limits<int>::max();
    DebugParameters& record = DebugMain::instance->parameters;
    // Only the start is taken away here, so the appended row is the one place that still starts
    // the challenger.
    record.levelData[builtIn.GetRewardLevel(RewardType::DragIntro) - 1].startReward = RewardType::None;
    // The row stands at the end of the table, far from index level - 1, so the editor has to find
    // it by its level.
    record.levelData.push_back({.level = kHighest, .startReward = RewardType::DragIntro});
    DebugMain::instance->SaveParameters();
    Restart();

    EXPECT_EQ(ValueOf("unlock-challenger").Text(), std::to_string(kHighest));
    // One more than the largest int would overflow, which is undefined for signed numbers, so the
    // stepper has to stop before adding.
    Click("unlock-challenger-up");
    EXPECT_EQ(ValueOf("unlock-challenger").Text(), std::to_string(kHighest));
    // The upper end must not jam the stepper: the way down still works.
    Click("unlock-challenger-down");
    EXPECT_EQ(ValueOf("unlock-challenger").Text(), std::to_string(kHighest - 1));
}

// The cars that the level map promises have no row on the page, so a reward may not take their level.
TEST_F(TuningEditor, ARewardMayNotTakeTheLevelOfACarOnTheMap) {
    const struct {
        const char* row;
        RewardType reward;
        int carLevel;
    } cases[] = {{"engine", RewardType::Mod_Engine, 4}, {"drift", RewardType::Drift, 13}};
    for (const auto& [row, reward, carLevel] : cases) {
        // The car is only a view reward here. It starts nothing, yet its level counts as taken.
        ASSERT_EQ(builtIn.levelData[carLevel - 1].viewReward, RewardType::Car);
        const std::string stepper = fmt::format("unlock-{}", row);
        // The distance down to the car's level, used again for the way back up, so each case ends
        // where it began and the next one needs no restart.
        const int steps = builtIn.GetRewardLevel(reward) - carLevel;
        Click(stepper + "-down", steps);
        EXPECT_EQ(ValueOf(stepper).color, kRed) << row;
        EXPECT_FALSE(CanApply()) << row;
        Click(stepper + "-up", steps);
        EXPECT_EQ(ValueOf(stepper).color, kWhite) << row;
        // With the stepper back on its old level no edit may remain, and so there is nothing to
        // reset.
        EXPECT_FALSE(CanPress("reset")) << row;
    }

    // A car that stands on a reward's own level is kept there too, when another reward moves.
    DebugParameters& record = DebugMain::instance->parameters;
    const int engine = record.GetRewardLevel(RewardType::Mod_Engine);
    record.levelData[engine - 1].viewReward = RewardType::Car;
    DebugMain::instance->SaveParameters();
    Restart();
    // Away from its level and back again: the car on that level must not bar the engine from
    // returning to it.
    Click("unlock-engine-down");
    EXPECT_EQ(ValueOf("unlock-engine").color, kGreen);
    Click("unlock-engine-up");
    // The engine is back in place, so it is drift that makes the Apply possible.
    Click("unlock-drift-up");
    Click("apply");
    const DebugParameters applied = Data::LoadDebugParametersData();
    ASSERT_EQ(applied.GetRewardLevel(RewardType::Drift), builtIn.GetRewardLevel(RewardType::Drift) + 1)
        << "the Apply was written";
    const std::vector<DebugLevelData>& saved = applied.levelData;
    for (const int carLevel : {4, 9, 13, 17}) EXPECT_EQ(saved[carLevel - 1].viewReward, RewardType::Car) << carLevel;
    // The row keeps both, the car on the map and the engine as its start. Writing the engine must
    // not put it over the car's view reward.
    EXPECT_EQ(saved[engine - 1].viewReward, RewardType::Car);
    EXPECT_EQ(saved[engine - 1].startReward, RewardType::Mod_Engine);
}

TEST_F(TuningEditor, ApplyFollowsEveryPendingEditUntilItIsResetOrAllDataIs) {
    // Two edits of different kinds, a single value and a grid row, that one reset has to undo
    // together.
    for (const char* button : {"tab-parts", "max-up", "level-5-up"}) Click(button);
    EXPECT_TRUE(CanApply());
    Click("reset");
    EXPECT_FALSE(CanApply());

    // One change is already written and another still pending when all data is reset. Both have to
    // go, so the parameters equal the built-in ones again.
    for (const char* button : {"max-up", "apply", "tab-rewards", "unlock-drift-up", "reset-all-data"}) Click(button);
    EXPECT_FALSE(CanPress("reset"));
    EXPECT_EQ(DebugMain::instance->parameters, builtIn);
}

TEST_F(TuningEditor, AGridRowSteppedBackLeavesNothingToApply) {
    Click("tab-parts");
    // The two rows take different ways back: level 4 has an override to return to, while level 5
    // has none, so its new entry has to vanish.
    ASSERT_TRUE(FindOverride(builtIn.requiredModFormula, 4));
    ASSERT_FALSE(FindOverride(builtIn.requiredModFormula, 5));
    for (const std::string row : {"level-4", "level-5"}) {
        // Copied by value, since the label changes color with the click. The two rows may start in
        // different colors, so each is compared with its own.
        const Color shown = ValueOf(row).color;
        Click(row + "-up");
        EXPECT_EQ(ValueOf(row).color, kGreen);
        EXPECT_TRUE(CanApply());
        Click(row + "-down");
        EXPECT_EQ(ValueOf(row).color, shown) << row;
        EXPECT_FALSE(CanPress("reset")) << row;
    }
    // The page redraws between the steps, with the plus already in the edited formula.
    for (const auto& [away, back] : {std::pair{"base-1-up", "base-1-down"}, {"curve-up", "curve-down"}}) {
        // Here the formula changes and changes back while level 5 holds an edit. The step down
        // must still recognize that nothing is left of it.
        for (const char* button : {"level-5-up", away, back, "level-5-down"}) Click(button);
        EXPECT_NE(ValueOf("level-5").color, kGreen) << away;
        EXPECT_FALSE(CanPress("reset")) << away;
    }

    // This time the maximum stays changed. Undoing the level must take back its own edit and no
    // other.
    Click("max-up");
    Click("level-5-up");
    Click("level-5-down");
    EXPECT_TRUE(CanApply()) << "the change of the maximum is still to apply";
}

TEST_F(TuningEditor, TheGamePlaysOnARecordOfZerosAndNegatives) {
    DebugParameters& record = DebugMain::instance->parameters;
    // Fields that are not named get their defaults. The negatives sit among zeros in the lists,
    // and even the maximum of required parts is below zero.
    record.gameParameters = {.difficultyMultipliers = {0, 0, -1, 0, 0}, .placementRequirement = 1};
    record.rvParameters = {};
    record.requiredModFormula = {.minReq = -3, .maxReq = -1, .keyLevels = {0, -1, 0, 0}, .baseLevels = {0, 0, -2, 0}};
    DebugMain::instance->SaveParameters();

    Restart();
    // The file's values come through loading as they are; it is up to the game to cope with them
    // while it plays.
    EXPECT_EQ(DebugMain::instance->parameters.requiredModFormula.minReq, -3);
    Click("continue");
    // The stored progress is level 3, so reaching 4 means that a level was played to its end on
    // these numbers.
    EXPECT_EQ(Autoplayer(*game).PlayTo(4).level, 4);
}

// A part kind with the name of its stepper. The test framework finds PrintTo by argument lookup
// and prints the row's name in a failure instead of raw bytes.
struct EarlyPart {
    RewardType part;
    const char* row;

    friend void PrintTo(const EarlyPart& early, std::ostream* out) { *out << early.row; }
};

// Adds the parameter to the editor's fixture, so each part kind gets its own launch and its own
// fresh copy of the parameters.
class PartAtTheSecondLevel : public TuningEditor, public testing::WithParamInterface<EarlyPart> {};

// The second level's guide teaches tires while the car may already take another kind.
TEST_P(PartAtTheSecondLevel, StillPlaysThrough) {
    const auto [part, row] = GetParam();
    // Level - 2 clicks down end at level 2: a part at level 6 would need four.
    Click(fmt::format("unlock-{}-down", row), builtIn.GetRewardLevel(part) - 2);
    ASSERT_TRUE(CanApply());
    Click("apply");
    // The rewards have changed, so the Apply has wiped the progress. The game begins anew and has
    // to pass level 2, with its guide, on the way to 3.
    Click("continue");
    EXPECT_EQ(Autoplayer(*game).PlayTo(3).level, 3);
}

// The last argument names each test after its row, as in "StillPlaysThrough/exhaust". Such names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Unlock, PartAtTheSecondLevel,
                         testing::Values(EarlyPart{RewardType::Mod_Exhaust, "exhaust"},
                                         EarlyPart{RewardType::Mod_Engine, "engine"},
                                         EarlyPart{RewardType::Mod_Spoiler, "spoiler"}),
                         [](const auto& info) { return std::string(info.param.row); });

// The split is random, so it is drawn 50 times. A share of 2 may stray by half of itself, which is
// 1, and that gives the range from 1 to 3. With nothing to share out, each stat gets 0.
TEST(DataModifier, EachStatStaysWithinHalfOfItsShare) {
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_THAT(DataModifier::GenerateRandomPartitions(8), testing::Each(testing::AnyOf(1, 2, 3)));
    }
    EXPECT_THAT(DataModifier::GenerateRandomPartitions(0), testing::Each(0));
}

}  // namespace
}  // namespace vantorq
