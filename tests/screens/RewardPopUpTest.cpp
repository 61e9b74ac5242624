/*
 * Hands rewards to a running game through IGMManager and reads back the balance, the pop-ups in
 * the scene and what the player would see. Money, NOS and skill points are granted on the call
 * itself, while a car part waits in RewardSlot until it is dragged to the car. The part tests
 * therefore go on to drag it, to tap the road or to restart, and look for the part on the car or
 * on the merge board. The last two tests time the animations of the loss message and of the part
 * pop-up.
 */
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/economy/MoneyManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/car/CarModifier.h"
#include "screens/ScreensTest.h"
#include "screens/popups/IGMManager.h"
#include "screens/popups/InGameReward.h"
#include "screens/tutorial/HandAnimator.h"

namespace vantorq {
namespace {

class RewardPopUpTest : public ScreensTest {
protected:
    static void Reward(RewardType type, int quantity) { IGMManager::instance->InGameReward(type, quantity); }
};

TEST_F(RewardPopUpTest, RewardsAreGrantedAtOnceAndThePopUpsReused) {
    LaunchAt(3);
    const float money = MoneyManager::instance->money;
    Reward(RewardType::Currency_Money, 1200);
    Reward(RewardType::Currency_Money, 300);
    Reward(RewardType::Currency_NOS, 2);
    Reward(RewardType::Currency_SkillPoint, 3);
    // No frame has run since the rewards, so this holds only if the call itself grants them: 1200
    // + 300 = 1500.
    EXPECT_FLOAT_EQ(MoneyManager::instance->money, money + 1500);
    // LaunchAt stores one charge by default, and the reward adds two.
    EXPECT_EQ(PreferenceManager::GetSkillCount(), 3);
    EXPECT_EQ(PreferenceManager::GetSkillPoint(), 1);
    EXPECT_EQ(Scene::FindAll<InGameReward>().size(), 4u);

    game->Run(2);
    EXPECT_FALSE(Shows("EARNED"));
    Reward(RewardType::Currency_Money, 1);
    // Still four after a fifth reward, so it went into a pop-up that had faded out instead of a
    // new one.
    EXPECT_EQ(IGMManager::instance->rewardPanel->ChildCount(), 4);
}

TEST_F(RewardPopUpTest, TheFirstPartRewardsHandRisesFromThePartToTheCarOnEveryScreen) {
    // Canvas units from the car's origin up to its roof, where the finger may come to rest.
    constexpr float kCarHeight = 200;
    // Three sizes of 9:16 and one of 9:21. They go into the options before LaunchAt, as the game
    // is built from those.
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 1280}, {1080, 1920}, {1080, 2520}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        options.width = width;
        options.height = height;
        LaunchAt(2);
        const float unit = Canvas::ScaleFactor();
        Reward(RewardType::Currency_Mod, 3);
        game->Frame();
        const std::optional<Vec2> start = game->See().hand;
        ASSERT_TRUE(start);
        EXPECT_LT(Distance(*start, game->See().FindSlot("RewardSlot")->at), 80 * unit);

        Vec2 highest = *start;
        for (float time = 0; time < 0.95f; time += game->FrameSeconds()) {
            game->Frame();
            const std::optional<Vec2> hand = game->See().hand;
            ASSERT_TRUE(hand);
            EXPECT_FLOAT_EQ(hand->x, start->x);
            // In a View y grows downwards, so the highest point is the one with the smallest y.
            if (hand->y < highest.y) highest = *hand;
        }
        const float belowTip = game->See().car->at.y - highest.y;
        EXPECT_GE(belowTip, 0);
        EXPECT_LT(belowTip, kCarHeight * unit);
        // Then it starts again from the part.
        game->Run(0.1f);
        // The rise takes about a second, so by now the hand must be back in the lower half of its
        // way. With a start at 900 and a top at 500, that is a y above 700.
        EXPECT_GT(game->See().hand->y, (start->y + highest.y) / 2);
    }
}

TEST_F(RewardPopUpTest, OnATallScreenTheRewardsHandStaysInSight) {
    options.width = 1080;
    options.height = 1920;
    LaunchAt(2);
    const Node& hand = *HandAnimator::instance->rewardHand;
    Reward(RewardType::Currency_Mod, 3);
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game->Frame();
        // A node's y grows upwards, unlike that of a View, hence the maximum here.
        highest = std::max(highest, hand.Position().y);
    }
    EXPECT_GT(highest, Screen::Height() / 2);
    EXPECT_LT(highest, Screen::Height());
}

TEST_F(RewardPopUpTest, APartRewardIsCappedAndWaitsToBeFitted) {
    LaunchAt(2, R"("Tires_level": 22)");
    Reward(RewardType::Currency_Mod, 3);
    game->Run(1);
    const View view = game->See();
    // 22 + 3 would be 25, but tires end at level 24.
    EXPECT_TRUE(view.Shows("LVL24 TIRES"));
    EXPECT_TRUE(HandAnimator::instance->rewardHand->IsActiveInHierarchy());

    game->Drag(view.FindSlot("RewardSlot")->at, view.car->at);
    game->Run(0.5f);
    EXPECT_EQ(PlayerCar().carModifier->GetActiveLevel(MergeType::Tires), 24);
    EXPECT_FALSE(HandAnimator::instance->rewardHand->IsActiveInHierarchy());
    EXPECT_TRUE(CanPress("race"));

    Reward(RewardType::Currency_Mod, 1);
    game->Run(0.5f);
    EXPECT_TRUE(Shows("MAX LEVEL ALREADY REACHED"));
    EXPECT_FALSE(game->See().FindSlot("RewardSlot"));
}

TEST_F(RewardPopUpTest, AWonPartThatWasNotFittedIsStillThereAfterQuittingAndOnlyOnce) {
    const auto winTires = [&] {
        Reward(RewardType::Currency_Mod, 3);
        game->Run(1);
        game->Tap(kOpenRoad);
    };
    LaunchAt(2, R"("Tires_level": 5)");
    winTires();
    Restart();
    // Level 5 on the car and a reward of 3 make a part of level 8, which the restart finds on the
    // board.
    EXPECT_EQ(game->See().FindSlot("Cell00")->level, 8);

    winTires();
    game->Drag(game->See().FindSlot("RewardSlot")->at, game->See().car->at);
    Restart();
    // This part was fitted before quitting, so the board must not receive a second copy of it.
    EXPECT_EQ(game->See().FindSlot("Cell01")->level, 0);

    // Fills the board, so that the next part finds no cell. The loop ends when no slot is
    // available, which needs each spawned item to occupy its slot.
    while (MergeBoardSlot* cell = MergeBoard::instance->GetAvailableSlot()) {
        MergeBoard::instance->SpawnMergeItem(*cell, MergeType::Tires);
    }
    winTires();
    Restart();
    // With no free cell the unfitted part goes onto the car: 8 + 3 = 11.
    EXPECT_EQ(PlayerCar().carModifier->GetActiveLevel(MergeType::Tires), 11);
}

TEST_F(RewardPopUpTest, ALossMessageFloatsAwayAndStartsAgainFromItsPlace) {
    LaunchAt(3);
    const Node& popUp = IGMManager::instance->msg_lost->node();
    const float rest = popUp.Position().y;
    for (int showing = 0; showing < 2; ++showing) {
        IGMManager::instance->InGameMessage("YOU LOST");
        game->Run(0.5f);
        EXPECT_TRUE(Shows("YOU LOST"));
        // The second showing starts while the first still floats. Continuing from there would end
        // near 100 instead of 50.
        EXPECT_NEAR(popUp.Position().y - rest, 50, 4);
    }
    game->Run(1.2f);
    EXPECT_FALSE(popUp.IsActive());
}

TEST_F(RewardPopUpTest, ThePartPopUpsBorderSwellsBetweenTheSameBoundsHoweverOftenItIsStarted) {
    LaunchAt(3);
    InGameReward& popUp = *IGMManager::instance->reward_mod;
    const float rest = popUp.background->shape.radius;
    for (const auto& [upper, density] : {std::pair{true, 1.4f}, {true, 1.4f}, {false, 0.8f}}) {
        popUp.RewardPPUM(upper);
        game->Run(1);
        // The density is the inverse of the radius, relative to the one at rest: a radius of 28
        // shrinks to 20 at 1.4 and grows to 35 at 0.8. The repeated start would reach 1.96 if it
        // built on the current radius.
        EXPECT_NEAR(rest / popUp.background->shape.radius, density, 0.02f);
    }
}

}  // namespace
}  // namespace vantorq
