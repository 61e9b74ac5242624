/*
 * Covers how part objects are made from templates, and what happens to a part whose template is
 * missing. Such a part is not shown, but its kind and level stay in the save and its slot is kept
 * for it, so that a restart with the template can bring it back. The tests remove templates, act
 * through the board, and compare the visible parts with the kept level and the store. Restart
 * serves as the proof, as it builds the board again from the save with its templates in place.
 */
#include "content/kit/Kit.h"
#include "engine/scene/SceneLoader.h"
#include "frame/flow/Loading.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "merge/BoardTest.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/board/TireSlot.h"
#include "merge/visuals/MPHeffect.h"

namespace vantorq {
namespace {

using PartObjectsTest = BoardTest;

TEST_F(PartObjectsTest, ANewPartBeginsWithThePoseGivenToItsTemplate) {
    Begin();
    MergeItemPooler& pool = *MergeItemPooler::instance;
    MergePrefab& prefab = pool.mergeItemPrefabs.back();
    Node& holder = Node::Create("Holder");
    holder.SetPosition({1, 0, 0});
    prefab.SetParent(&holder);
    prefab.SetPosition({3, 2, 0});
    prefab.SetRotation(FromEuler(0, 90, 0));
    prefab.SetLocalScale(Vec3(2));

    const Node& part = pool.GetMergeItem(prefab.itemType, prefab.itemLevel)->node();
    // The template stands at 3 in the world and its holder at 1, so its local x is 2. The new part
    // takes this local pose rather than the world position. A quarter turn about the y axis points
    // its forward side along x.
    EXPECT_EQ(part.LocalPosition(), Vec3(2, 2, 0));
    EXPECT_NEAR(part.Forward().x, 1, 1e-3f);
    EXPECT_EQ(part.Scale(), Vec3(2));

    // Moved after a part has already been made, this shows that the pose is read anew for the next
    // part.
    prefab.SetLocalPosition(kUp);
    EXPECT_EQ(pool.GetMergeItem(prefab.itemType, prefab.itemLevel)->node().LocalPosition(), kUp);
}

TEST_F(PartObjectsTest, APartWithoutATemplateIsLeftOutAndTheBoardGoesOn) {
    Begin();
    RemoveTemplate(kEngine, 5);
    EXPECT_EQ(MergeItemPooler::instance->GetMergeItem(kEngine, 5), nullptr);

    Put({{"Cell00", {kTires, 5}}, {"Cell01", {kTires, 5}}, {"Cell02", {kEngine, 5}}});
    // The engine is skipped without an error, and the tires beside it still merge to level 6.
    EXPECT_EQ(Parts(), (Contents{{"CarSlotTires", {kTires, 1}}, {"Cell00", {kTires, 5}}, {"Cell01", {kTires, 5}}}));
    Drag("Cell00", "Cell01");
    EXPECT_EQ(Parts(), (Contents{{"CarSlotTires", {kTires, 1}}, {"Cell01", {kTires, 6}}}));
}

// Whoever waits for such a part asks again at every frame.
TEST_F(PartObjectsTest, AMissingTemplateIsLoggedOnceForEachKindAndLevel) {
    Begin();
    MergeItemPooler& pool = *MergeItemPooler::instance;
    // Two entries share a kind and two share a level, so a log that remembered only one of these
    // would miss a line.
    const Part missing[] = {{kEngine, 5}, {kTires, 5}, {kEngine, 6}};
    for (const auto& [type, level] : missing) RemoveTemplate(type, level);
    testing::internal::CaptureStderr();
    // Each missing part is asked for six times, by two calls in each of three frames.
    for (int frame = 0; frame < 3; ++frame) {
        for (const auto& [type, level] : missing) {
            EXPECT_FALSE(pool.CanMake(type, level));
            EXPECT_EQ(pool.GetMergeItem(type, level), nullptr);
        }
        game->Frame();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    for (const auto& [type, level] : missing) {
        // The comma closes the number, so level 5 cannot match the start of a longer one such as
        // 50.
        const std::string line = fmt::format("NO TEMPLATE FOR {} OF LEVEL {},", EnumName(type), level);
        size_t count = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
        EXPECT_EQ(count, 1u) << line;
    }
}

TEST_F(PartObjectsTest, APairWhoseMergeCannotBeMadeStaysAsItWasOnTheBoardAndInTheStore) {
    Begin();
    RemoveTemplate(kEngine, 5);
    Put({{"Cell00", {kEngine, 4}}, {"Cell01", {kEngine, 4}}});
    const Contents pair = Parts();
    Drag("Cell00", "Cell01");
    game->Run(1);
    EXPECT_EQ(Parts(), pair);
    // Looks at the level on the screen as well, which could differ from the record after a merge
    // that was called off.
    for (const char* cell : {"Cell00", "Cell01"}) EXPECT_EQ(game->See().FindSlot(cell)->level, 4) << cell;

    Restart();
    EXPECT_EQ(Parts(), pair);
}

TEST_F(PartObjectsTest, ASavedPartThatCannotBeMadeStaysSaved) {
    Begin();
    PreferenceManager::MergeboardSlotSaveOP("Cell12", kEngine, 7);
    PreferenceManager::MergeboardSlotSetFull("Cell12", true);
    RemoveTemplate(kEngine, 7);
    // The spawn finds no template and leaves the cell without an item, but it must not clear the
    // keys saved above. The purchase that follows must not take over the cell either.
    Slot("Cell12").SpawnOP();
    EXPECT_TRUE(Slot("Cell12").IsAvailable());
    game->Click("buy-engine");

    Restart();
    EXPECT_EQ(Parts()["Cell12"], (Part{kEngine, 7})) << "a game that has the part gets it back";
}

TEST_F(PartObjectsTest, ACellThatKeepsAPartThatCannotBeMadeTakesNoOtherPart) {
    Begin();
    RestoreWithoutTemplate("Cell00", {kEngine, 7});
    Put({{"Cell01", {kEngine, 3}}});
    Drag("Cell01", "Cell00");
    EXPECT_EQ(Parts()["Cell01"], (Part{kEngine, 3})) << "it does not move in";
    while (MergeBoard::instance->GetAvailableSlot()) game->Click("buy-engine");
    // The loop above ends when no cell is free, which shows that the kept cell is not offered. A
    // further purchase must then cost nothing.
    const float money = MoneyManager::instance->money;
    game->Click("buy-engine");
    EXPECT_EQ(MoneyManager::instance->money, money) << "the board is full";
    EXPECT_FALSE(Parts().contains("Cell00"));

    Restart();
    EXPECT_EQ(Parts()["Cell00"], (Part{kEngine, 7}));
    EXPECT_EQ(Parts()["Cell01"], (Part{kEngine, 3}));
}

TEST_F(PartObjectsTest, AFittedPartThatCannotBeMadeStillCountsAndGivesWayOnlyToAHigherOne) {
    Begin();
    RestoreWithoutTemplate("CarSlotTires", {kTires, 9});
    // The slot holds no item, yet the car still counts these tires as level 9. Rules that looked
    // only at the item would let a race be refused, or lower tires be fitted.
    ASSERT_TRUE(Slot("CarSlotTires").IsAvailable());
    game->ClickWhenReady("race");
    game->Run(0.5f);
    EXPECT_TRUE(game->See().FindButton("race-regular")) << "the car wears its tires";
    game->Click("close");

    Put({{"Cell00", {kTires, 5}}, {"Cell01", {kTires, 10}}});
    for (const char* target : {"road", "CarSlotTires"}) {
        Drag("Cell00", target);
        EXPECT_EQ(Parts()["Cell00"], (Part{kTires, 5})) << target;
        EXPECT_EQ(Car().GetActiveLevel(kTires), 9) << target;
        EXPECT_EQ(PreferenceManager::MergeboardSlotGetLevel("CarSlotTires"), 9) << target;
    }
    // The level asked for is one above the kept tires, 9 + 1 = 10, though nothing is visible in
    // the slot.
    EXPECT_TRUE(ComesToShow("EQUIP LEVEL 10 OR HIGHER", 1));

    // The new tires take the slot, and the old ones of level 9 move to the cell they came from. As
    // those have no template, the cell shows nothing but stays taken.
    Drag("Cell01", "CarSlotTires");
    game->Run(1);
    EXPECT_EQ(Parts()["CarSlotTires"], (Part{kTires, 10}));
    EXPECT_EQ(Car().GetActiveLevel(kTires), 10);
    EXPECT_FALSE(Parts().contains("Cell01"));
    game->Click("buy");
    EXPECT_FALSE(Parts().contains("Cell01")) << "the old tires that came back keep the cell";

    Restart();
    EXPECT_EQ(Parts()["Cell01"], (Part{kTires, 9}));
    EXPECT_EQ(Parts()["CarSlotTires"], (Part{kTires, 10}));
}

TEST_F(PartObjectsTest, ALevelRiseAlsoLiftsKeptPartsToALevelThatCanBeMade) {
    Begin();
    RestoreWithoutTemplate("CarSlotTires", {kTires, 9});
    RestoreWithoutTemplate("Cell00", {kTires, 8});
    RestoreWithoutTemplate("Cell01", {kEngine, 4});
    Put({{"Cell02", {kTires, 13}}});
    Drag("Cell02", "road");
    game->Run(1);
    // Fitting level 13 lifts lower tires to 13 - 3 = 10. Level 10 has a template, so the kept
    // tires of level 8 and the old ones of level 9 become visible. The kept engine is not touched.
    const Contents raised{{"CarSlotTires", {kTires, 13}}, {"Cell00", {kTires, 10}}, {"Cell02", {kTires, 10}}};
    EXPECT_EQ(Parts(), raised) << "the old tires come back raised";
    EXPECT_EQ(Slot("Cell01").KeptLevel(), 4) << "another kind keeps its part";

    Restart();
    Contents restored = raised;
    restored["Cell01"] = {kEngine, 4};
    EXPECT_EQ(Parts(), restored) << "a game that has the engine gets it back";
}

// The car's tires are saved apart from its slot, and a store may hold them without the slot's keys: the slot is filled
// from what the car wears when the game starts.
TEST_F(PartObjectsTest, TiresThatTheCarWearsAndCannotBeMadeAreKeptByItsSlotFromTheStart) {
    Begin();
    constexpr int kWorn = 9;
    // These calls build the uneven save: the car's own levels say 9, while the slot has neither a
    // part nor its full mark.
    PreferenceManager::SetCarModLevel(kTires, kWorn);
    PreferenceManager::SetPlayerModLevel(kTires, kWorn);
    PreferenceManager::MergeboardSlotDeleteOP("CarSlotTires");
    PreferenceManager::MergeboardSlotSetFull("CarSlotTires", false);
    // The restart builds its templates again, so the removal has to wait for the new scene to
    // load.
    SceneLoader::OnLoaded().Add(*Loading::instance, [](int) { RemoveTemplate(kTires, kWorn); });
    // This reference turns empty when the old scene is destroyed. Without it the wait could end at
    // once, as the old scene is in the merge phase too.
    const Ref<Main> oldScene = Main::instance;
    UIManager::instance->RestartLevel();
    ASSERT_TRUE(game->RunUntil([&] { return !oldScene && View::CurrentPhase() == View::Phase::Merge; }, 5));
    game->Run(0.6f);
    ASSERT_EQ(Car().GetActiveLevel(kTires), kWorn);
    EXPECT_EQ(Slot("CarSlotTires").KeptLevel(), kWorn);
    EXPECT_TRUE(HasTires()) << "the car may race";

    Put({{"Cell00", {kTires, 5}}});
    Drag("Cell00", "CarSlotTires");
    EXPECT_EQ(Parts()["Cell00"], (Part{kTires, 5})) << "lower tires are refused";
    EXPECT_EQ(Car().GetActiveLevel(kTires), kWorn);
    // The refused drop must leave the slot's keys in the store, which were deleted above and
    // written again from the car's level.
    EXPECT_TRUE(PreferenceManager::MergeboardSlotGetFull("CarSlotTires"));
    EXPECT_EQ(PreferenceManager::MergeboardSlotGetLevel("CarSlotTires"), kWorn) << "the slot saves them";
}

TEST_F(PartObjectsTest, AFloatingSpeedLeavesItsParentDriftsAndIsGoneAfterASecond) {
    Begin();
    Node& holder = Node::Create("Holder");
    Canvas& canvas = kit::AddWorldCanvas(holder, "Speed", {}, {12, 4}, 1);
    const Ref<MPHeffect> effect = canvas.node().Add<MPHeffect>();
    effect->text = kit::AddLabel(canvas, kit::Fill(), "");
    holder.SetActive(true);

    effect->ActiveOPS(88);
    // Just before the second is over the effect has drifted along z and faded by more than half.
    // The next 0.2 seconds pass the limit, and the reference turns empty once the object is
    // destroyed.
    game->Run(0.9f);
    EXPECT_THAT(effect->text->Text(), testing::HasSubstr(">88<"));
    EXPECT_FALSE(effect->node().Parent());
    EXPECT_GT(effect->node().Position().z, 0.5f);
    EXPECT_LT(effect->text->color.a, 0.5f);
    game->Run(0.2f);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace vantorq
