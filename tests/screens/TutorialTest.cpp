/*
 * Plays the introductions that teach the game, from buying the first car to the NOS and car shop
 * hints, and watches the hand, the texts, the buttons and the time scale. Most tests write a store
 * that leaves one introduction to come, launch, and then act as the player would, by clicks and
 * drags. Others call a tutorial step directly to reach a state that is hard to play into. A hint
 * has to end cleanly whichever way it goes, so the checks after it look for normal speed, a usable
 * button or the flag that marks it as played.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/data/Data.h"
#include "merge/MergeController.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/board/TireSlot.h"
#include "merge/car/CarModifier.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "playtest/players/Autoplayer.h"
#include "playtest/players/Mechanic.h"
#include "race/flow/RaceDifficultyManager.h"
#include "race/steering/PlayerSteering.h"
#include "screens/ScreensTest.h"
#include "screens/hints/ObjectiveManager.h"
#include "screens/skills/NosCanvas.h"
#include "screens/tutorial/HandAnimator.h"
#include "screens/tutorial/Onboarding.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialTunnel.h"
#include "track/level/LevelManager.h"

namespace vantorq {
namespace {

class TutorialTest : public ScreensTest {
protected:
    /// At the level that brings that feature, with nothing but its introduction to come.
    void LaunchAtIntroduction(RewardType feature, std::string_view keys = R"("NosCount": 1)") {
        // The first launch only provides a LevelManager that can tell the level. The second one
        // replaces both the game and its store, so nothing of level 3 remains in the file.
        LaunchAt(3);
        const int level = LevelManager::instance->GetRewardLevel(feature);
        // The level is used twice: level 7 gives "fakeLevel": 7 and "GarageLevelIsPlayed7": 1.
        // Unlike LaunchAt this sets no tutorialPlayed keys, as those would skip the introduction.
        // Passing keys replaces the default NosCount.
        Launch(fmt::format(R"({{"fakeLevel": {0}, "GarageLevelIsPlayed{0}": 1, {1}}})", level, keys));
    }
};

TEST_F(TutorialTest, TheFirstLevelStartsAfreshButKeepsTheSettings) {
    Launch(R"({"fakeLevel": 1, "Tires_level": 7, "NosCount": 9, "isMusicOn": 0})");
    // The saved 7 and 9 both fall back to 1, while the music setting below survives.
    EXPECT_EQ(PreferenceManager::GetCarModLevel(MergeType::Tires), 1);
    EXPECT_EQ(PreferenceManager::GetSkillCount(), 1);
    EXPECT_FALSE(PreferenceManager::GetMusicState());
}

// Only the play past the first level tells such a store from a new player's, as its level is lost.
TEST_F(TutorialTest, AStoreThatLostItsLevelKeepsItsProgress) {
    Launch(R"({"Tires_level": 7, "NosCount": 9, "Diamond": 93, "tutorialPlayed_fever": 1})");
    // Launching on such a store logs one problem. TearDown compares the counts, so it may be
    // announced after the launch.
    ExpectProblems(1);
    EXPECT_EQ(PreferenceManager::GetFakeLevel(), 1);
    EXPECT_EQ(PreferenceManager::GetCarModLevel(MergeType::Tires), 7);
    EXPECT_EQ(PreferenceManager::GetSkillCount(), 9);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 93);
}

// The camera swings from the showroom to the road, and for a while the car is behind it.
TEST_F(TutorialTest, TheFirstHandAppearsOnlyOnTheCar) {
    // With no store in the new folder this is a new player, who starts in the showroom.
    Launch();
    game->ClickWhenReady("car-slot-1");
    game->ClickWhenReady("buy-car");
    game->ClickWhenReady("continue");
    std::optional<Vec2> firstFromCar;
    int framesOffScreen = 0;
    for (float waited = 0; waited < 3; waited += game->FrameSeconds()) {
        game->Frame();
        const View view = game->See();
        if (!view.hand) continue;
        // Clamping to the screen changes a point only if it lies outside.
        if (*view.hand != glm::clamp(*view.hand, Vec2{}, Screen::Size())) ++framesOffScreen;
        // Kept relative to the car, since the car itself moves across the screen while the camera
        // swings.
        if (!firstFromCar) firstFromCar = *view.hand - view.car->at;
    }
    EXPECT_EQ(framesOffScreen, 0);
    // Where it shows first, it stands to the car as it does once the camera has come to rest.
    const View view = game->See();
    ASSERT_TRUE(firstFromCar && view.hand);
    EXPECT_LT(Distance(*firstFromCar, *view.hand - view.car->at), 60);
}

TEST_F(TutorialTest, TheHandAtTheRaceButtonTapsASecondAfterItAppears) {
    LaunchAt(3);
    TutorialManager& tutorial = *TutorialManager::instance;
    tutorial.StartRoutine(Onboarding::ActivateGoButtonTutorial(tutorial, false));
    game->Run(3);
    // Makes sure that the race is still too hard, as otherwise the missing hand below would prove
    // nothing.
    ASSERT_LT(RaceDifficultyManager::instance->easinessRate, 1);
    EXPECT_FALSE(game->See().hand);

    RaceDifficultyManager::instance->ForceDifficulty(GameDifficulty::Easy);
    game->Run(0.5f);
    EXPECT_TRUE(game->See().hand);
    // Half a second after the hand may appear it only points; at 1.2 seconds it has begun to tap.
    EXPECT_FALSE(tutorial.handAnimator->animator->IsPlaying(Gesture::kTap));
    game->Run(0.7f);
    EXPECT_TRUE(tutorial.handAnimator->animator->IsPlaying(Gesture::kTap));
}

TEST_F(TutorialTest, OverlappingTunnelMovesEndOnASectionWithTheTrailsAtRest) {
    Launch();
    TutorialTunnel& tunnel = *TutorialManager::instance->tunnel;
    const Node& trail = PlayerCar().wheelTrail_L->node();
    const Vec3 rest = trail.LocalPosition();
    for (int move = 0; move < 3; ++move) {
        // Each move starts 0.7 seconds after the one before, while that one is still under way. A
        // move that measured its goal from the place reached so far would stop between two
        // sections, short of the three full lengths checked below.
        tunnel.MoveInTunnel();
        game->Run(0.7f);
    }
    game->Run(2);
    // Compared exactly, because any offset left by an interrupted move would add up over the
    // moves.
    EXPECT_EQ(trail.LocalPosition(), rest);
    EXPECT_FLOAT_EQ(tunnel.node().Position().z, -3 * TutorialTunnel::kSectionLength);
    EXPECT_TRUE(PlayerCar().isBraking);

    tunnel.MoveInTunnel();
    game->Run(5.1f);
    // The fourth move is the way out: the car drives on and the tunnel is switched off.
    EXPECT_FALSE(PlayerCar().isBraking);
    EXPECT_FALSE(tunnel.node().IsActive());
}

TEST_F(TutorialTest, TheGuideDoesNotLetATireBeMergedPastTheLevelItAsksFor) {
    Launch(
        R"({"fakeLevel": 2, "Cell00": 1, "Cell00Mod": "Tires", "Cell00Level": 3, "Cell01": 1, "Cell01Mod": "Tires", "Cell01Level": 3})");
    Mechanic player(*game);
    ASSERT_TRUE(game->RunUntil(
        [&] {
            // The condition plays as well as checks: it taps the car each time it is asked, until
            // the guide gets to the tires.
            player.TapCar(game->See());
            return Shows("EQUIP YOUR LEVEL 3");
        },
        30));
    const View view = game->See();
    game->Drag(view.FindSlot("Cell00")->at, view.FindSlot("Cell01")->at);
    // Two tires of level 3 would merge into one of level 4, and the guide could then never see its
    // level 3 fitted. The drag must leave the cell as it was.
    EXPECT_EQ(game->See().FindSlot("Cell01")->level, 3);

    Autoplayer(*game).PlayTo(2);
    EXPECT_EQ(MergeController::instance->onPlaceLevel, 0);
}

TEST_F(TutorialTest, TheGuideTakesTiresOnTheCarThatThisGameCannotMakeAsFitted) {
    Launch(
        R"({"fakeLevel": 2, "Cell00": 1, "Cell00Mod": "Tires", "Cell00Level": 3, "Cell01": 1, "Cell01Mod": "Tires", "Cell01Level": 3})");
    // Tires of level 9 saved on the car by a game that could make them: the car wears them, the slot keeps their keys.
    constexpr int kWorn = 9;
    PreferenceManager::MergeboardSlotSaveOP("CarSlotTires", MergeType::Tires, kWorn);
    PreferenceManager::MergeboardSlotSetFull("CarSlotTires", true);
    PreferenceManager::SetCarModLevel(MergeType::Tires, kWorn);
    PreferenceManager::SetPlayerModLevel(MergeType::Tires, kWorn);
    PlayerCar().carModifier->ActivateMod(MergeType::Tires, kWorn, {});
    // Has to happen before SpawnOP, which could otherwise make the item and leave nothing to test.
    std::erase_if(MergeItemPooler::instance->mergeItemPrefabs, [](const MergePrefab& prefab) {
        return prefab.itemType == MergeType::Tires && prefab.itemLevel == kWorn;
    });
    TireSlot().ClearSlot();
    TireSlot().SpawnOP();
    // The slot has no item to show but still knows the level from its keys. The rest of the test
    // depends on this.
    ASSERT_EQ(TireSlot().KeptLevel(), kWorn);

    // The lower tires on the board cannot be fitted, so the guide must not wait for that.
    Autoplayer(*game).PlayTo(3);
    EXPECT_EQ(MergeController::instance->onPlaceLevel, 0);
    // Playing on must not overwrite the saved tires with the lower ones from the board.
    EXPECT_EQ(PreferenceManager::MergeboardSlotGetLevel("CarSlotTires"), kWorn);
}

TEST_F(TutorialTest, TheRaceButtonReturnsWhenTheChallengerGivesUpWaiting) {
    LaunchAtIntroduction(RewardType::DragIntro);
    game->Run(4);
    EXPECT_TRUE(game->See().hand);
    EXPECT_FALSE(game->See().FindButton("race"));

    // Shortens the challenger's patience to one second, so that the two seconds below outlast it.
    ChallengerCarManager::Instance->car->DeActiveTime = 1;
    game->Run(2);
    EXPECT_FALSE(game->See().hand);
    EXPECT_TRUE(CanPress("race"));
}

TEST_F(TutorialTest, OnlyTheFirstPistonMergeIsShownInSlowMotion) {
    LaunchAtIntroduction(RewardType::DragIntro);
    game->ClickWhenReady("challenger");
    ASSERT_TRUE(ComesToShow("MERGE TO STAY AHEAD"));
    // The first merge runs at a quarter of the speed, and 2.5 seconds later the normal speed is
    // back.
    EXPECT_EQ(Time::Scale(), 0.25f);
    game->Run(2.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game->RunUntil([&] { return CanPress("race"); }, 15));
    EXPECT_TRUE(PreferenceManager::IsDragTutorialPlayed());
}

TEST_F(TutorialTest, TheFinishEndsTheNosHintAndItsSlowMotion) {
    // The level that brings the shop also brings the NOS hint, which comes up during its race.
    LaunchAtIntroduction(RewardType::Shop);
    StartRace();
    ASSERT_TRUE(ComesToShow("TAP TO USE"));
    EXPECT_EQ(Time::Scale(), 0.25f);
    // The hint is still open and nobody has tapped it, so entering the end scene has to restore
    // the speed. Otherwise the end would play at a quarter of it.
    Finish();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shows("TAP TO USE"));
}

TEST_F(TutorialTest, TheNosHintsHandFindsTheButtonAgainWhenTheScreenChanges) {
    LaunchAtIntroduction(RewardType::Shop);
    StartRace();
    ASSERT_TRUE(ComesToShow("TAP TO USE"));
    for (const auto& [width, height] : {std::pair{1080, 2520}, {720, 1280}}) {
        game->Resize(width, height);
        game->Run(1);
        const View view = game->See();
        ASSERT_TRUE(view.hand);
        // The scale factor is read anew for each size, so the tolerance stays at 60 canvas units
        // whatever the resolution.
        EXPECT_LT(Distance(*view.hand, view.FindButton("nos")->at), 60 * Canvas::ScaleFactor()) << width;
    }
}

TEST_F(TutorialTest, AfterTheNosHintTheDimCatchesPressesAgainAndAPressOnTheRoadDrives) {
    LaunchAtIntroduction(RewardType::Shop);
    StartRace();
    ASSERT_TRUE(ComesToShow("TAP TO USE"));
    game->Click("nos");
    game->Run(0.5f);
    // Taken while the panel is open. Once it closes, a press at this point is meant for the road.
    const Vec2 road = game->See().FindButton("skill-shield")->at;
    game->Click("skill-nos");
    const NosCanvas& panel = *NosCanvas::instance;
    EXPECT_TRUE(panel.filtersGroup->blocksPointer);
    EXPECT_TRUE(PreferenceManager::GetNosTutorialPlayed());

    // While the dim fades out, which goes on undisturbed.
    const float dimmed = panel.filtersGroup->alpha;
    game->Press(road);
    // The fade goes on downwards: a press that restarted it would bring the alpha back up.
    EXPECT_LT(panel.filtersGroup->alpha, dimmed);
    game->Run(0.1f);
    // The finger is still down here, as the car brakes once it is lifted.
    EXPECT_FALSE(panel.panelActive);
    EXPECT_TRUE(Main::instance->playerSteering->allowSwerve);
    EXPECT_FALSE(PlayerCar().isBraking);
    game->Release();
}

TEST_F(TutorialTest, TheNosHintIsSkippedWithNeitherChargeNorVideo) {
    // Either a charge or a video would give the hint something to offer, so both are taken away.
    options.launch.noAds = true;
    LaunchAtIntroduction(RewardType::Shop, R"("NosCount": 0)");
    StartRace();
    EXPECT_FALSE(ComesToShow("TAP TO USE", 6));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, TheCarShopHintLeadsToAPurchase) {
    LaunchAtIntroduction(RewardType::Shop, R"("Diamond": 500)");
    game->ClickWhenReady("garage");
    // The hand leads through two taps, and the way out stays hidden until the car is bought. If
    // the hand is missing, value() throws and the test fails there.
    for (int tap = 0; tap < 2; ++tap) {
        game->Run(2);
        EXPECT_FALSE(game->See().FindButton("continue"));
        game->Tap(game->See().hand.value());
    }
    game->Run(1);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 500 - Data::GetCarData(2)->cost);
    EXPECT_EQ(Data::playerData.GetActiveCarIndex(), 2);
    EXPECT_TRUE(PreferenceManager::IsGarageTutorialPlayed());
    EXPECT_TRUE(CanPress("continue"));
}

// It asks for the first car for sale, and only buying that one ends it.
TEST_F(TutorialTest, TheCarShopHintIsSkippedWhenTheFirstCarForSaleCannotBeBought) {
    const struct {
        const char* why;
        int gemsShort;
        bool ownsIt;
    } cases[] = {{"no gems", 1000, false}, {"one gem short", 1, false}, {"owned", -500, true}};
    for (const auto& [why, gemsShort, ownsIt] : cases) {
        LaunchAtIntroduction(RewardType::Shop);
        // With a cost of 300 the cases give 0, 299 and 800 gems. The last is more than enough, so
        // that owning the car is the only reason left to skip the hint.
        PreferenceManager::SetDiamond(std::max(Data::GetCarData(2)->cost - gemsShort, 0));
        // Activating car 2 makes it owned, and car 1 afterwards becomes the active one again.
        if (ownsIt) {
            Data::playerData.ActivateCar(2, false);
            Data::playerData.ActivateCar(1, false);
        }
        game->ClickWhenReady("garage");
        game->Run(2);
        EXPECT_FALSE(game->See().hand) << why;
        EXPECT_TRUE(CanPress("continue")) << why;
    }
}

TEST_F(TutorialTest, TheOnboardingHintsAskForTheMergeAndThenForTheFitting) {
    LaunchAt(
        2,
        R"("Cell00": 1, "Cell00Mod": "Tires", "Cell00Level": 3, "Cell01": 1, "Cell01Mod": "Tires", "Cell01Level": 3)");
    game->Run(1);
    // The level named in the hint: merging the two tires of level 3 gives exactly one of level 4.
    RaceDifficultyManager::instance->requiredCount = 4;
    ObjectiveManager::instance->InitOnboardingObjectives(UIZone::Top);
    ASSERT_TRUE(ComesToShow("MERGE LEVEL 4 TIRES"));
    // The second hint must wait for the merge and not merely follow after some time.
    EXPECT_FALSE(ComesToShow("EQUIP", 2));
    const View view = game->See();
    game->Drag(view.FindSlot("Cell00")->at, view.FindSlot("Cell01")->at);
    ASSERT_TRUE(ComesToShow("EQUIP YOUR LEVEL 4 TIRES"));
    // The view from before the merge still serves, as cells and car keep their places and the
    // merged tires lie in the cell dropped on.
    game->Drag(view.FindSlot("Cell01")->at, view.car->at);
    game->Run(1);
    EXPECT_FALSE(ObjectiveManager::instance->node().IsActive());
}

}  // namespace
}  // namespace vantorq
