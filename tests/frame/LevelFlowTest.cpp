/*
 * Takes the game through whole levels, from launch to race, result and next screen, and checks
 * what is stored and shown on the way. Launch values choose the starting point, and the fixture
 * can jump straight to a won or lost race. Results are read from the preferences, from the files
 * on disk and from the visible screen, so saving and showing are checked apart.
 */
#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/data/Data.h"
#include "frame/files/NrbfRecords.h"
#include "frame/files/SafeFile.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/services/LocalServices.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "race/flow/RaceDifficultyManager.h"
#include "support/GameTest.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

using namespace PreferenceManager;

class LevelFlowTest : public GameTest {
protected:
    /// Runs the race of level 8 straight to its result.
    void FinishRace(bool win, GameDifficulty rating = GameDifficulty::Fair) {
        // A stored "Free Spin" of 1 means that the spin is not active, so finding it active after
        // the win shows that the race opened it.
        Launch(R"({"fakeLevel": 8, "Tires_level": 5, "fail_count": 2, "Free Spin": 1})");
        MergeController::instance->OnStartRace();
        game->Run(3);
        RaceDifficultyManager::instance->difficulty = rating;
        // The place needed is set so that the result is certain: each of four places meets a
        // requirement of 4, and none meets 0.
        Data::mainParameters.gameParameters.placementRequirement = win ? 4 : 0;
        Main::EnterEndScene(kForward);
        // The end is entered twice on purpose, and the second time must change nothing. A win
        // leads from level 8 to 9 and not 10, and a loss raises the failures from 2 to 3 and not
        // 4.
        Main::EnterEndScene(kForward);
        game->Run(0.5f);
    }

    /// Each record without its time.
    std::vector<std::string> Records() const {
        std::vector<std::string> records;
        std::ifstream file(folder.Path() / "events.jsonl");
        for (std::string line; std::getline(file, line);) {
            // The ordered kind of JSON keeps the keys as they were written, so a record can be
            // compared with a literal line. The time differs from run to run and is taken out.
            auto record = nlohmann::ordered_json::parse(line);
            record.erase("time");
            records.push_back(record.dump());
        }
        return records;
    }
};

TEST_F(LevelFlowTest, AWinIsSavedAtOnceAndEndingAChapterOpensTheFreeSpin) {
    FinishRace(true);
    EXPECT_EQ(GetFakeLevel(), 9);
    EXPECT_EQ(GetFailCount(), 0);
    EXPECT_TRUE(GetFreeSpinActive());

    // Read back from the file and not from memory, to show that the win was saved without waiting
    // for the game to close.
    PlayerData onDisk = Data::LoadPlayerData();
    EXPECT_EQ(onDisk.GetPlayerLevelData(8), (PlayerLevelData{8, 5, 1, false}));
    EXPECT_EQ(onDisk.GetPlayerLevelData(9), (PlayerLevelData{9, 5, 0, true}));
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(folder.Path() / "preferences.json"))["fakeLevel"], 9);
    // Other records may stand in the file as well; only these three have to be there.
    EXPECT_THAT(Records(),
                testing::IsSupersetOf(
                    {R"({"kind":"missionStarted","id":8,"parameters":{"Level_8":"Level Started"}})",
                     R"({"kind":"event","name":"RaceFinished","parameters":{"race_regular":8,"difficulty":"Fair"}})",
                     R"({"kind":"missionCompleted","parameters":{"Level_8":"Level Completed"}})"}));
}

TEST_F(LevelFlowTest, ALossLeadsBackToTheMergeScreenOfTheSameLevel) {
    FinishRace(false);
    EXPECT_EQ(GetFailCount(), 3);
    EXPECT_TRUE(GetFirstFailed());
    game->ClickWhenReady("restart");
    game->Run(3);
    EXPECT_EQ(GetFakeLevel(), 8);
    EXPECT_EQ(game->See().phase, View::Phase::Merge);
}

TEST_F(LevelFlowTest, AnEasyRaceThatWasLostStartsAgainByItself) {
    FinishRace(false, GameDifficulty::Easy);
    game->ClickWhenReady("restart");
    // After a lost easy race the restart leads past the merge screen into the race. The flag that
    // asks for this must be used up by then, or later starts would skip the merge screen too.
    game->Run(3);
    EXPECT_EQ(game->See().phase, View::Phase::Race);
    EXPECT_FALSE(GetToRaceMode());
}

TEST_F(LevelFlowTest, TheShowroomStaysShutForARaceThatStartsByItself) {
    // Here the race begins from the stored flag at launch, with no lost race before it.
    Launch(R"({"fakeLevel": 9, "To Race": 1})");
    game->Run(1);
    EXPECT_EQ(game->See().phase, View::Phase::Race);
    EXPECT_FALSE(Shows("SHOWROOM"));
}

TEST_F(LevelFlowTest, TheGameCanBePausedOnTheStartLine) {
    Launch(R"({"fakeLevel": 3})");
    MergeController::instance->OnStartRace();
    // The start button can be pressed only once the cars are on the line, so the test waits up to
    // ten seconds for it.
    ASSERT_TRUE(game->RunUntil([this] { return CanPress("start"); }, 10));
    game->Click("settings");
    EXPECT_EQ(game->See().timeScale, 0);
    game->ClickWhenReady("continue");
    // The pause must not use up the start: after continuing, the button still waits to be pressed.
    EXPECT_TRUE(CanPress("start"));
}

TEST_F(LevelFlowTest, ALoadBegunInAPauseEndsAndNeverClaimsToBeDone) {
    // Short frames let the progress text be seen at many steps, so a brief "100%" would hardly
    // slip by.
    options.framesPerSecond = 240;
    Launch(R"({"fakeLevel": 3})");
    game->Click("settings");
    const Ref<Main> oldScene = Main::instance;
    UIManager::instance->RestartLevel();
    // The reference turns false when the old scene is destroyed, which ends the loop. The limit of
    // 480 frames is two seconds at this rate, and the load must finish within it although the game
    // was paused when it began.
    for (int frame = 0; frame < 480 && oldScene; ++frame) {
        ASSERT_FALSE(Shows("100%"));
        game->Frame();
    }
    EXPECT_FALSE(oldScene);
}

// A disk that takes no writes has the level mended from the player save anew at every start; what is built from the
// level is built from the mended one.
TEST_F(LevelFlowTest, TheSceneIsBuiltForTheLevelMendedFromTheSave) {
    // The player save says level 13 while the preferences are launched with -1, so a 13 on the
    // screen can only come from the save.
    PlayerData save = Data::InitPlayerData();
    save.ModifyPlayerLevelData(13, 0, 12, true);
    SafeFile::Write(folder.Path() / "playerData.data", Nrbf::Save(save));
    // A folder that is not empty stands where the new preferences would first be written, so each
    // write of them fails.
    std::filesystem::create_directories(folder.Path() / "preferences.json.new" / "in the way");
    const auto badge = [] {
        std::vector<std::string> texts;
        for (const Label* label : UIManager::instance->levelPanel->GetAllInChildren<Label>()) {
            texts.push_back(label->Text());
        }
        return texts;
    };
    // The first levels have none.
    const auto hasEventRace = [] {
        // The panel is not open yet at this point, so its inactive buttons have to be searched as
        // well.
        return std::ranges::any_of(
            UIManager::instance->completePanel->GetAllInChildren<Button>(Search::IncludeInactive),
            [](const Button* button) { return button->node().Name() == "event-race"; });
    };

    Launch(R"({"fakeLevel": -1, "tutorialPlayed_fever": 1})");
    EXPECT_THAT(badge(), testing::ElementsAre("LVL", "13"));
    EXPECT_TRUE(hasEventRace());
    EXPECT_EQ(LevelManager::instance->currentLevel, 13);
    // The mended level could not be stored, so the second start finds -1 again and has to mend it
    // once more.
    Restart();
    EXPECT_THAT(badge(), testing::ElementsAre("LVL", "13"));
    EXPECT_TRUE(hasEventRace());
    // The disk at each start, the copy once, and the copy still kept.
    ExpectProblems(4);
}

TEST_F(LevelFlowTest, TheRecordFileStaysBounded) {
    LocalServices services(folder.Path() / "events.jsonl", false);
    // The notes come to more than 600,000 bytes. The margin of 2000 leaves room for a record that
    // crosses the limit before the file is cut.
    for (int i = 0; i < 600; ++i) services.ScheduleNotification("Free spin", std::string(1000, '!'), i);
    EXPECT_LT(file_size(folder.Path() / "events.jsonl"), LocalServices::kLargestFile + 2000);
}

}  // namespace
}  // namespace vantorq
