/*
 * Drives the developer menu through its buttons and checks what each tool leaves behind in the
 * store, in the player data and in the running scene. The fixture launches at level 3 and goes
 * past the first screen to the merge scene; a test that needs another save launches again and
 * takes the same steps itself. Tools that rebuild the scene are followed by AwaitNewScene, since
 * managers and cars read before that belong to the old one. Several tests restart on purpose, to
 * tell a value that was stored from one that only the scene held.
 */
#include "devtools/overlays/GeometryStats.h"
#include "engine/scene/Scene.h"
#include "frame/ads/ADManager.h"
#include "frame/data/Data.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/Main.h"
#include "frame/store/PreferenceManager.h"
#include "merge/BoardTest.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/car/CarModifier.h"
#include "race/drift/DriftManager.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/flow/RaceManager.h"
#include "race/steering/Angles.h"
#include "race/steering/PlayerSteering.h"
#include "support/GameTest.h"

namespace vantorq {
namespace {

class DeveloperMenu : public GameTest {
protected:
    void SetUp() override {
        // The option has to be set before Launch. With it the game first stops at a screen with a
        // continue button, and the scene that the tests use comes after that.
        options.launch.developerTools = true;
        Launch(R"({"fakeLevel": 3, "Tires_level": 4})");
        Click({"continue"});
        AwaitNewScene();
    }

    void Click(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) game->ClickWhenReady(button);
    }

    void AwaitNewScene() {
        // The reference turns false once the old Main is destroyed, so the wait covers both the
        // end of the old scene and the arrival of the new one. Call this right after the click
        // that causes the change: if the new scene already stood, its Main would be taken for the
        // old one and the wait would run out.
        const Ref<Main> old = Main::instance;
        ASSERT_TRUE(game->RunUntil([&] { return !old && Main::instance; }, 5));
        game->Run(1);
    }
};

TEST_F(DeveloperMenu, LevelSkipsGoForwardAndBackAndWinningWithOnePendingOnlySkips) {
    Click({"dev-menu", "skip-level-up", "skip-level-up", "skip-level-up", "win-level"});
    AwaitNewScene();
    // Three skips up from level 3 make 6. Had the win counted as well, it would be 7.
    EXPECT_EQ(PreferenceManager::GetFakeLevel(), 6);
    EXPECT_TRUE(Data::playerData.GetPlayerLevelData(5).IsCompleted());

    Click({"dev-menu", "skip-level-down", "skip-level-down", "close"});
    AwaitNewScene();
    EXPECT_EQ(PreferenceManager::GetFakeLevel(), 4);
    // Going from 6 back to 4 reopens level 4 and locks level 5 again, although the skip up had
    // marked it completed.
    EXPECT_TRUE(Data::playerData.GetPlayerLevelData(4).isActiveLevel);
    EXPECT_TRUE(Data::playerData.GetPlayerLevelData(5).IsLocked());
}

// The flags and the money are set in the running game after launch, so they stand for progress
// that a first level must not inherit. Two steps down from 3 give level 1.
TEST_F(DeveloperMenu, ASkipBackToTheFirstLevelStartsItAsNewThoughTheStoreShowsLaterPlay) {
    PreferenceManager::SetFeverTutorialPlayed(true);
    PreferenceManager::SetSpinUnlocked();
    PreferenceManager::SetMoney(20'000);
    Click({"dev-menu", "skip-level-down", "skip-level-down", "close"});
    AwaitNewScene();
    EXPECT_EQ(PreferenceManager::GetFakeLevel(), 1);
    EXPECT_FALSE(PreferenceManager::IsFeverTutorialPlayed());
    EXPECT_FALSE(PreferenceManager::IsSpinUnlocked());
    EXPECT_LT(PreferenceManager::GetMoney(), 20'000);
}

TEST_F(DeveloperMenu, ALevelIsWonOnlyOnce) {
    Click({"dev-menu", "win-level", "dev-menu", "win-level"});
    // One win takes level 3 to 4; a second one that counted would give 5.
    EXPECT_EQ(PreferenceManager::GetFakeLevel(), 4);
}

TEST_F(DeveloperMenu, ACheatedPartRatesTheRaceAtOnceAndTheRaceKeepsThatRating) {
    // Only tires, and no car level to gain from them.
    Launch(R"({"fakeLevel": 15, "mode-drift": 1, "PlayerCarMaxModLevelTires": 48})");
    Click({"continue"});
    AwaitNewScene();
    const auto rating = [] {
        return RaceDifficultyManager::GetDifficultyText(RaceDifficultyManager::instance->difficulty);
    };
    // The starting point matters: three cheats then have to pass through each easier rating in
    // turn.
    ASSERT_EQ(rating(), "INSANE");

    Click({"dev-menu"});
    std::vector<std::string_view> shown;
    for (int cheat = 0; cheat < 3; ++cheat) {
        Click({"cheat-part"});
        // The rating is read from the manager and also looked for on the screen, so a label that
        // lags behind the cheat fails here.
        shown.push_back(rating());
        EXPECT_TRUE(Shows(shown.back())) << shown.back();
    }
    EXPECT_THAT(shown, testing::ElementsAre("HARD", "FAIR", "EASY"));
    Click({"close", "race", "race-drift"});
    ASSERT_TRUE(game->RunUntil([] { return RaceManager::instance->raceReady; }, 5));
    EXPECT_EQ(rating(), "EASY") << "the race runs at the rating shown";
    // Checks a setting of the drift race too, so that the rating is not merely a label.
    EXPECT_FLOAT_EQ(DriftManager::instance->progressSensitivity, 3);
}

// The car wears tires and spoilers of level 1, each in its slot, and may take both off; the board holds a spoiler that
// the cheats will pass and one above them. Five part levels make the race easy.
constexpr std::string_view kFittedCar =
    R"({"fakeLevel": 16, "Spoilers_unlock": 1, "tutorialPlayed_fever": 1, "tutorialPlayed_garage": 1,
        "nosTutorialPlayed": 1, "Tires_level": 1, "Spoilers_level": 1,
        "CarSlotTires": 1, "CarSlotTiresMod": "Tires", "CarSlotTiresLevel": 1,
        "CarSlotSpoilers": 1, "CarSlotSpoilersMod": "Spoilers", "CarSlotSpoilersLevel": 1,
        "Cell00": 1, "Cell00Mod": "Spoilers", "Cell00Level": 2, "Cell01": 1, "Cell01Mod": "Spoilers", "Cell01Level": 5,
        "PlayerCarSkillUnequippable_Spoiler": 3, "PlayerCarSkillUnequippable_Wheel": 3,
        "PlayerCarMaxModLevelTires": 48, "PlayerCarMaxModLevelSpoilers": 48})";

TEST_F(DeveloperMenu, ACheatedPartGoesIntoItsCarSlotSoThatNoLaterDropOrStartUndoesIt) {
    Launch(std::string(kFittedCar));
    Click({"continue"});
    AwaitNewScene();
    const auto rating = [] {
        return RaceDifficultyManager::GetDifficultyText(RaceDifficultyManager::instance->difficulty);
    };
    const auto worn = [](MergeType type) { return PlayerCar().carModifier->GetActiveLevel(type); };
    const auto slotLevel = [&](std::string_view id) { return game->See().FindSlot(id)->level; };
    // Both slots are looked up anew for each drag, and the second of play afterwards lets the drop
    // settle before anything is checked.
    const auto drag = [&](std::string_view from, std::string_view to) {
        game->Drag(game->See().FindSlot(from)->at, game->See().FindSlot(to)->at);
        game->Run(1);
    };

    // Spoilers 2, tires 2, spoilers 3.
    Click({"dev-menu", "cheat-part", "cheat-part", "cheat-part", "close"});
    // Both parts start at level 1, so three cheats bring the spoilers to 3 and the tires to 2,
    // which makes the five levels needed for an easy race.
    ASSERT_EQ(worn(MergeType::Spoilers), 3);
    ASSERT_EQ(rating(), "EASY");
    EXPECT_EQ(slotLevel("CarSlotSpoilers"), 3) << "the slot holds what the car wears";
    EXPECT_EQ(slotLevel("CarSlotTires"), 2);

    // The spoiler in Cell00 is level 2, above the level 1 that the slot held at launch but below
    // the cheated 3. A slot that had missed the cheats would accept it and set the car back.
    drag("Cell00", "CarSlotSpoilers");
    EXPECT_EQ(worn(MergeType::Spoilers), 3) << "a spoiler below the one worn does not go on";
    EXPECT_EQ(slotLevel("Cell00"), 2);
    EXPECT_EQ(rating(), "EASY");

    // Level 5 beats the 3 that is worn, so the two change places. What returns to Cell01 has to be
    // the cheated level 3, not the level 1 from the launch.
    drag("Cell01", "CarSlotSpoilers");
    EXPECT_EQ(worn(MergeType::Spoilers), 5);
    EXPECT_EQ(slotLevel("Cell01"), 3) << "the spoiler that the car wore comes back";

    // Tires 3.
    Click({"dev-menu", "cheat-part", "restart"});
    AwaitNewScene();
    // The restart builds the car from the store, so level 3 here means that the cheat was saved
    // and not just shown.
    EXPECT_EQ(worn(MergeType::Tires), 3);
    EXPECT_EQ(slotLevel("CarSlotTires"), 3) << "the next start finds the tires that the car wore";
}

TEST_F(DeveloperMenu, APartCheatedInARaceIsInItsCarSlotAtTheNextStart) {
    Launch(std::string(kFittedCar));
    Click({"continue"});
    AwaitNewScene();
    // The cheat comes during the race, with no drop on the board before the restart, so the cheat
    // itself has to record the new spoiler.
    Click({"race", "race-regular", "dev-menu", "cheat-part", "restart"});
    AwaitNewScene();
    EXPECT_EQ(PlayerCar().carModifier->GetActiveLevel(MergeType::Spoilers), 2);
    EXPECT_EQ(game->See().FindSlot("CarSlotSpoilers")->level, 2);
}

TEST_F(DeveloperMenu, ACheatedPartThatTheGameCannotMakeIsKeptByItsCarSlot) {
    Launch(std::string(kFittedCar));
    Click({"continue"});
    AwaitNewScene();
    // Without this template no level 2 spoiler can be made for the slot, so the cheat has only the
    // record to put it in.
    RemoveTemplate(MergeType::Spoilers, 2);
    Click({"dev-menu", "cheat-part", "close"});
    const MergeBoardSlot& slot = *InventoryManager::instance->GetSlot(MergeType::Spoilers);
    // The slot has no part on it, yet it keeps level 2 both in itself and in the store. Were the
    // old spoiler still there, the slot would disagree with the car.
    EXPECT_TRUE(slot.IsAvailable()) << "the spoiler that the car took off is gone";
    EXPECT_EQ(slot.KeptLevel(), 2);
    EXPECT_EQ(PreferenceManager::MergeboardSlotGetLevel("CarSlotSpoilers"), 2);
}

TEST_F(DeveloperMenu, ATireCheatedOntoACarOnMetalWheelsLetsTheRaceStart) {
    // With Tires_level 0 the car starts without tires, so the single cheat takes it from none to
    // its first ones just before the race.
    Launch(R"({"fakeLevel": 15, "Tires_level": 0, "PlayerCarMaxModLevelTires": 48})");
    Click({"continue"});
    AwaitNewScene();
    Click({"dev-menu", "cheat-part", "close", "race", "race-regular"});
    EXPECT_TRUE(game->RunUntil([] { return RaceManager::instance->raceReady; }, 5));
}

TEST_F(DeveloperMenu, ATimerSkipMovesTheEventsOnAndPaysForTheTime) {
    const WallClock::Moment before = Data::playerData.timerInitDates->front();
    const float money = MoneyManager::instance->money;
    Click({"dev-menu", "skip-hours-up", "skip-minutes-down", "skip-earns", "close"});
    // The stored start of the timers moves into the past, which brings their events closer. One
    // step up in hours and one down in minutes have to come to 119 minutes, one short of two
    // hours.
    EXPECT_EQ(before - Data::playerData.timerInitDates->front(), std::chrono::minutes(119));
    // 119 minutes are 7140 seconds, so the gain has to exceed 3570 times the earn rate.
    EXPECT_GT(MoneyManager::instance->money - money, 119 * 60 * MoneyManager::instance->GetEarnRate() / 2);
}

TEST_F(DeveloperMenu, AFakeVideoGivesEitherAnswerAndTheTimeBack) {
    for (const bool watched : {true, false}) {
        // Starts empty, so that a callback that never came is not mistaken for the answer false.
        std::optional<bool> answer;
        ADManager::ShowRV("test", [&](bool result) { answer = result; });
        // The game's time stands still while the video waits for its answer, and both answers have
        // to set it going again.
        EXPECT_EQ(Time::Scale(), 0);
        Click({watched ? "watched" : "not-watched"});
        EXPECT_EQ(answer, watched);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(DeveloperMenu, GoingBackToTheTuningEditorStartsOverAsAtLaunch) {
    Click({"dev-menu", "tuning", "continue"});
    AwaitNewScene();
    EXPECT_EQ(game->See().phase, View::Phase::Merge);
}

TEST_F(DeveloperMenu, ASteeringSliderStoresItsValueOnlyOnceMovedAndItHoldsFromThenOn) {
    // Searches the saved text for the quoted key with its colon, which tells a key that was never
    // written from one that holds its default.
    const auto stored = [&](std::string_view key) {
        return game->Preferences().find(fmt::format("\"{}\":", key)) != std::string::npos;
    };
    EXPECT_FALSE(stored("controls_rotation_speed"));
    EXPECT_FALSE(stored("controls_sensitivity"));

    Click({"dev-steering"});
    game->Run(0.5f);
    // A fixed point on the screen, on the handle of the rotation slider; it has to follow if the
    // panel's layout changes. The drag goes 80 to the left, to x 200.
    const Vec2 turnRate{280, 612};
    game->Drag(turnRate, turnRate - Vec2{80, 0});
    EXPECT_TRUE(stored("controls_rotation_speed"));
    // The other slider was on show all along, and showing it must not write its default to the
    // store.
    EXPECT_FALSE(stored("controls_sensitivity"));
    const float chosen = PreferenceManager::GetControlsRotation();
    EXPECT_EQ(Main::instance->playerSteering->rotateSpeed, chosen);

    Click({"dev-menu", "restart"});
    AwaitNewScene();
    EXPECT_EQ(Main::instance->playerSteering->rotateSpeed, chosen) << "a choice holds for the next game";
}

TEST_F(DeveloperMenu, OverlaysKeepOneRowToAName) {
    ClampAngle(90, -60, 60, /*report=*/true);
    ClampRotation(200, -60, 60, /*report=*/true);
    ClampRotation(350, 10, 40, /*report=*/true);
    Scene::Find<GeometryStats>()->UpdateStats(1'003'501, 2, 1750);
    const View view = game->See();
    EXPECT_FALSE(view.Shows("= 60.0"));
    // The second report takes over the row of the first, so its 60.0 is gone. 200 degrees is -160,
    // which is held at -60 and shown as 300.0. That row outlasts the third report, which goes
    // under another name.
    EXPECT_TRUE(view.Shows("= 300.0"));
    EXPECT_TRUE(view.Shows("Clamp Result - Straight"));
    // Groups after the first keep their leading zeros: 1003501 must not read as 1,3,501.
    EXPECT_TRUE(view.Shows("1,003,501"));
}

// Uses GameTest itself, whose launch here does not ask for the developer tools. The search
// includes inactive nodes, so a menu that is merely hidden would fail too, and the stored
// bypass_ad has to go unheeded.
TEST_F(GameTest, WithoutTheDeveloperOptionNoneOfItIsThere) {
    Launch(R"({"fakeLevel": 3, "bypass_ad": 1})");
    EXPECT_FALSE(Scene::FindNode("dev-menu", Search::IncludeInactive));
    EXPECT_FALSE(ADManager::bypassAds);
}

}  // namespace
}  // namespace vantorq
