/*
 * Plays challenge rounds from the challenger's arrival to its leaving, with the player ignoring
 * it, merging once or merging steadily. The helpers launch a game, wait for the challenger and
 * make single piston moves. The tests then check the reward, the camera and the extra speeds, and
 * that the merge screen is usable again. IsOnDuty covers the challenger's whole visit, while
 * IsRacing is true only during the round.
 */
#include "frame/flow/Main.h"
#include "meta/MetaTest.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "meta/traffic/IdleTrafficCarsManager.h"
#include "race/camera/CamManager.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

class Challenger : public MetaTest {
protected:
    void AwaitChallenger(std::string_view more = R"("Diamond": 0)") {
        LaunchAt(kQuietLevel, fmt::format(R"("tutorialPlayed_drag": 1, {})", more));
        ASSERT_TRUE(game->RunUntil([&] { return CanPress("challenger"); }, 45));
        game->Run(1);
    }

    void AwaitChallengerBehindShowroom() {
        Launch(R"({"fakeLevel": 13, "tutorialPlayed_drag": 1,
            "CarSlotTires": 1, "CarSlotTiresMod": "Tires", "CarSlotTiresLevel": 2})");
        // Waits for the challenger itself and not for its button, which cannot be pressed until
        // the showroom is closed.
        ASSERT_TRUE(game->RunUntil(IsOnDuty, 45));
    }

    /// Merges the best pair of pistons, or buys one when there is no pair.
    void MakeAMove() {
        std::vector<View::Slot> pistons = game->See().slots;
        // The view also lists car slots and other kinds of parts, which are no use for a piston
        // merge.
        std::erase_if(pistons, [](const View::Slot& slot) {
            return slot.kind != View::Slot::Kind::Cell || slot.type != MergeType::Piston;
        });
        // Sorting from high to low puts equal levels side by side, so the first pair found is the
        // highest. Levels 1, 3, 1, 3, 2 become 3, 3, 2, 1, 1, and the two of level 3 are merged.
        std::ranges::stable_sort(pistons, std::greater{}, &View::Slot::level);
        const auto pair = std::ranges::adjacent_find(pistons, {}, &View::Slot::level);
        if (pair != pistons.end()) {
            game->Drag(pair[0].at, pair[1].at);
        } else if (CanPress("buy-piston")) {
            game->Click("buy-piston");
        }
    }

    static bool IsOnDuty() { return ChallengerCarManager::Instance->isChallengerActive; }
    static bool IsRacing() { return Main::instance->ChallengerMod; }
};

TEST_F(Challenger, LeavesQuietlyWhenIgnored) {
    AwaitChallenger();
    // Long enough for the challenger to give up and drive off without a tap.
    game->Run(14);
    EXPECT_FALSE(ChallengerCar::Instance->node().IsActive());
    EXPECT_EQ(PreferenceManager::GetDiamond(), 0);
    EXPECT_EQ(CamManager::instance->currentID, CamID::Side);
    ExpectMergeScreenIsFree();
}

// A piston merged to the round's highest level speeds the idle road up, but only for the rest of the round.
TEST_F(Challenger, BeatsAPlayerWhoMergesOnceAndLeavesNoExtraSpeedBehind) {
    AwaitChallenger();
    WatchVideo("challenger");
    game->Run(1);
    EXPECT_FALSE(CanPress("race"));
    MakeAMove();
    EXPECT_GT(ChunkGenerator::instance->extraSpeed, 0);
    // Nothing in a round speeds the traffic up, but a round's end drops whatever it has.
    IdleTrafficCarsManager::Instance->UpdateExtraSpeed(40);
    IdleTrafficCarsManager::Instance->UpdateExtraSpeed(2);
    // Calls add up instead of replacing each other, 40 + 2 = 42, so the end of the round has to
    // set the speed back to 0.
    EXPECT_EQ(IdleTrafficCarsManager::Instance->extraSpeed, 42);
    EXPECT_TRUE(ComesToShow("YOU LOST", 11));
    game->Run(2);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 0);
    EXPECT_EQ(ChunkGenerator::instance->extraSpeed, 0);
    EXPECT_EQ(IdleTrafficCarsManager::Instance->extraSpeed, 0);
    ExpectMergeScreenIsFree();
}

TEST_F(Challenger, PaysAPlayerWhoMergesAtAHumanPace) {
    AwaitChallenger();
    WatchVideo("challenger");
    ASSERT_TRUE(game->RunUntil(IsRacing, 1));
    // Moves come 0.6 seconds apart after a first second of waiting, and the loop ends with the
    // round. One merge loses in the test above; this steady pace must win the 2 diamonds.
    for (game->Run(1); IsRacing(); game->Run(0.6f)) MakeAMove();
    game->Run(2);
    EXPECT_EQ(PreferenceManager::GetDiamond(), 2);
    ExpectMergeScreenIsFree();
}

TEST_F(Challenger, LeavesTheShowroomItsCamera) {
    AwaitChallengerBehindShowroom();
    // The challenger leaves while the showroom is still open, so its going must not switch the
    // camera back to the side view.
    ASSERT_TRUE(game->RunUntil(std::not_fn(IsOnDuty), 11));
    EXPECT_EQ(CamManager::instance->currentID, CamID::Garage);
    game->Click("continue");
    game->Run(2);
    EXPECT_EQ(CamManager::instance->currentID, CamID::Side);
    ExpectMergeScreenIsFree();
}

TEST_F(Challenger, IsThereToBeRacedWhenTheShowroomCloses) {
    AwaitChallengerBehindShowroom();
    game->Click("continue");
    ASSERT_TRUE(game->RunUntil([&] { return CanPress("challenger"); }, 5));
    // The challenger's camera takes over only after the showroom has closed, and gives way to the
    // side view when the visit ends.
    EXPECT_EQ(CamManager::instance->currentID, CamID::ChallengerRace);
    game->Run(14);
    EXPECT_EQ(CamManager::instance->currentID, CamID::Side);
    ExpectMergeScreenIsFree();
}

TEST_F(Challenger, MayComeAndGoWhileTheWheelTurnsAndPaysAPart) {
    // The slot list is JSON stored as text inside the JSON save, hence the escaped quotes. It
    // leaves a single slot to land on, so the spin's result is certain.
    AwaitChallenger(R"("spin_unlocked": 1, "available_spin_slots": "{\"list\":[4]}")");
    EXPECT_FALSE(CanPress("wheel"));
    // The wheel cannot be used in the first session, so the test goes on with the saved game after
    // a restart.
    Restart();
    game->Click("wheel");
    ASSERT_TRUE(game->RunUntil(IsOnDuty, 45));
    game->Click("spin");
    ASSERT_TRUE(game->RunUntil([&] { return game->See().FindSlot("RewardSlot") != nullptr; }, 9));
    game->Run(1);
    EXPECT_FALSE(CanPress("challenger")) << "there is no board to race on";
    game->Run(6);
    // The view is taken after the wait, so both ends of the drag use current positions.
    const View view = game->See();
    game->Drag(view.FindSlot("RewardSlot")->at, view.car->at);
    game->Run(2);
    ExpectMergeScreenIsFree();
    EXPECT_TRUE(CanPress("wheel"));
}

}  // namespace

}  // namespace vantorq
