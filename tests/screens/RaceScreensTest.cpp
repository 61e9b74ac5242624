/*
 * Plays the screens around a race through the whole game: a test launches level 3 with chosen
 * saved values, presses buttons by name and then checks what the view shows, what was saved and
 * how the race stands. A click can land only once its screen is up, which is why clicks wait for
 * readiness or follow a short run. The skill panel slows time, so tests that use it also check
 * that the time scale returns to 1.
 */
#include "content/kit/Kit.h"
#include "engine/scene/Scene.h"
#include "merge/fever/FeverMode.h"
#include "race/steering/PlayerSteering.h"
#include "screens/ScreensTest.h"
#include "screens/hud/DriftCanvas.h"
#include "screens/hud/RepairButton.h"
#include "screens/hud/TopSpeedManager.h"
#include "screens/skills/NosCanvas.h"
#include "screens/start/LevelSelectionPanel.h"
#include "screens/start/SkillPanelSlot.h"

namespace vantorq {
namespace {

using RaceScreensTest = ScreensTest;

TEST_F(RaceScreensTest, ThereIsNoRaceWithoutTires) {
    LaunchAt(3, R"("Tires_level": 0)");
    game->ClickWhenReady("race");
    game->Run(0.5f);
    EXPECT_TRUE(Shows("EQUIP THE WHEELE FOR THE RACE"));
    EXPECT_FALSE(game->See().FindButton("race-regular"));
}

TEST_F(RaceScreensTest, DriftIsLockedUntilItIsUnlocked) {
    LaunchAt(3);
    game->ClickWhenReady("race");
    game->Run(0.5f);
    EXPECT_FALSE(CanPress("race-drift"));
    // The panel is closed and opened again so that it meets the new unlock state.
    game->Click("close");
    PreferenceManager::SetUnlocked(PreferenceManager::kDriftMode);
    game->ClickWhenReady("race");
    game->Run(0.5f);
    EXPECT_TRUE(CanPress("race-drift"));
}

TEST_F(RaceScreensTest, AfterTheFirstLossTheRaceWaitsForTwoFreeBoosters) {
    options.launch.noAds = true;
    LaunchAt(3, R"("Last Game Failed": 1)");
    GoToStartLine();
    // The boosters are asked for in this order. Until both are taken, a tap on the road does not
    // start the race, and the hand points within 10 of the button that is due.
    for (const char* booster : {"booster-speed", "booster-head-start"}) {
        game->Tap(kOpenRoad);
        EXPECT_FALSE(RaceManager::instance->hasRaceStarted);
        EXPECT_LT(Distance(game->See().hand.value(), game->See().FindButton(booster)->at), 10);
        game->Click(booster);
        game->Run(1);
    }
    game->Press(kOpenRoad);
    game->Run(1);
    EXPECT_TRUE(FeverMode::instance->isInFever);
    EXPECT_TRUE(PreferenceManager::GetBoostersTutorialPlayed());
}

TEST_F(RaceScreensTest, ASkillSlotStartsTheRaceOnAFullTank) {
    LaunchAt(3, R"("Last Game Failed": 1, "BoostersTutorialPlayed": 1)");
    GoToStartLine();
    // The slot starts the race itself; nothing presses the road here.
    Node::Create("Slot").Add<SkillPanelSlot>().NOSpress();
    game->Run(1);
    EXPECT_TRUE(RaceManager::instance->hasRaceStarted);
    EXPECT_TRUE(FeverMode::instance->isInFever);
}

TEST_F(RaceScreensTest, OnlyAnOwnedSkillSpendsACharge) {
    LaunchAt(3, R"("NosCount": 2)");
    StartRace();
    game->Click("nos");
    game->Run(1);
    // The shield is not owned: the click costs nothing, and the time scale of 0.2 shows that the
    // panel is still waiting for a choice.
    game->Click("skill-shield");
    EXPECT_EQ(PreferenceManager::GetSkillCount(), 2);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);

    game->Click("skill-nos");
    EXPECT_EQ(PreferenceManager::GetSkillCount(), 1);
    EXPECT_EQ(Time::Scale(), 1);
    // The button rests after use: still blocked 2.5 s after the choice, free again at 3.5 s.
    game->Run(2.5f);
    EXPECT_FALSE(CanPress("nos"));
    game->Run(1);
    EXPECT_TRUE(CanPress("nos"));
}

// The skill buttons fly home across the road for half a second after a choice.
TEST_F(RaceScreensTest, AFingerPutOnTheRoadAfterASkillDrives) {
    for (const float wait : {0.05f, 0.2f, 0.4f}) {
        LaunchAt(3, R"("NosCount": 2)");
        StartRace();
        game->Click("nos");
        game->Run(1);
        // Noted before the choice, since afterwards the view no longer lists the button that marks
        // this spot.
        const Vec2 shield = game->See().FindButton("skill-shield")->at;
        game->Click("skill-nos");
        game->Run(wait);
        for (const char* skill : {"skill-nos", "skill-shield", "skill-rocket", "skill-flight"}) {
            EXPECT_FALSE(game->See().FindButton(skill)) << skill << " after " << wait;
        }
        game->Press(shield);
        game->Run(1);
        EXPECT_TRUE(Main::instance->playerSteering->allowSwerve) << wait;
        EXPECT_FALSE(PlayerCar().isBraking) << wait;
        game->Release();
    }
}

TEST_F(RaceScreensTest, VideoButtonsCanBePressedExactlyWhileAVideoIsReady) {
    for (const bool ready : {false, true}) {
        options.launch.noAds = !ready;
        // With no charges left the nos button offers a video, so it depends on the videos just as
        // repair does.
        LaunchAt(3, R"("NosCount": 0)");
        StartRace();
        Node& root = kit::MakeCanvas("Repair", 90);
        kit::AddButton(root, "repair", kit::Sized(200, 200), palette::kPurple);
        root.Add<RepairButton>();
        root.SetActive(true);
        game->Run(0.1f);
        EXPECT_EQ(CanPress("nos"), ready);
        EXPECT_EQ(CanPress("repair"), ready);
    }
}

TEST_F(RaceScreensTest, TheFinishClosesTheSkillPanel) {
    LaunchAt(3);
    StartRace();
    game->Click("nos");
    Finish();
    EXPECT_FALSE(NosCanvas::instance->panelActive);
    EXPECT_EQ(Time::Scale(), 1);
}

class TopSpeedTest : public ScreensTest, public ::testing::WithParamInterface<int> {};

TEST_P(TopSpeedTest, TheRecordOnlyRises) {
    const int record = GetParam();
    LaunchAt(3, fmt::format(R"("top_speed": {})", record));
    TopSpeedManager::instance->overrideRecordSpeed = 10;
    GoToStartLine();
    game->Press(kOpenRoad);
    // Waiting for a speed above 20 makes sure that the lower record of 15 has been passed before
    // the finish.
    ASSERT_TRUE(game->RunUntil([] { return TopSpeedManager::CarSpeed() > 20; }, 10));
    Finish();
    // The record of 15 is beaten, so the result lies near 23 and gets a tolerance of 4. The record
    // of 500 is out of reach and must come back unchanged, with a tolerance of 0.
    EXPECT_NEAR(PreferenceManager::GetTopSpeed(), std::max(record, 23), record > 20 ? 0 : 4);
}

INSTANTIATE_TEST_SUITE_P(WithAnOverride, TopSpeedTest, ::testing::Values(15, 500));

TEST_F(RaceScreensTest, TheWarningCanBeOverruled) {
    LaunchAt(3);
    LevelSelectionPanel::instance->SetWarningPanel(true);
    game->Run(0.5f);
    EXPECT_FALSE(game->See().FindButton("race"));
    game->Click("race-anyway");
    game->Run(0.5f);
    EXPECT_FALSE(game->See().FindButton("race-anyway"));
    EXPECT_TRUE(CanPress("race-regular"));
}

TEST_F(RaceScreensTest, TheDriftScoreGivesWayToAPromptOffTheRoad) {
    LaunchAt(3, R"("mode-drift": 1, "Tires_level": 20)");
    game->ClickWhenReady("race");
    game->ClickWhenReady("race-drift");
    ASSERT_TRUE(game->RunUntil([] { return RaceManager::instance->raceReady; }, 10));
    game->Run(0.5f);
    const auto isPrompted = [&] { return Shows("BACK TO THE ROAD!"); };
    game->Press(kOpenRoad);
    game->Run(3);
    EXPECT_FALSE(isPrompted());
    // The prompt was absent while the car kept straight on, so its appearance now comes from this
    // drag to the side.
    game->Move(kOpenRoad + Vec2(150, 0));
    ASSERT_TRUE(game->RunUntil(isPrompted, 3));
    EXPECT_FALSE(Scene::FindAll<DriftCanvas>().front()->textAnim.IsShown());
}

}  // namespace
}  // namespace vantorq
