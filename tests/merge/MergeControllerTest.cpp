/*
 * Plays the merge board through real drags, taps and clicks, then compares what lies in the cells
 * and car slots with what is expected. A table of drops covers the rules for a single part, and
 * later tests cover income, rewards, restarts, bubbles and challenge rounds. Parts() gives the
 * visible contents, while PreferenceManager shows what is saved; the two differ on purpose during
 * a bubble or a round. The last test plays at random and checks that the total worth of the parts
 * is kept.
 */
#include "engine/core/Random.h"
#include "frame/store/PreferenceStore.h"
#include "merge/BoardTest.h"
#include "merge/MergeController.h"
#include "merge/board/LockModUI.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "race/drive/PlayerCar.h"
#include "screens/popups/IGMManager.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

const std::string kTireSlot = "CarSlotTires", kEngineSlot = "CarSlotEngine";

// One drag and its outcome. The parts in before are added to a car that already wears tires, while
// after lists the whole board and the car, so worn tires must be named there too. The gate is the
// lowest level that a drop on a car slot accepts, and 0 lets all levels through.
struct DropCase {
    const char* name;
    Contents before;
    std::string from, to;
    Contents after;
    int tutorialGate = 0;
    bool complains = false;
};

// The car wears tires of level 2 in each of these.
const Contents::value_type kWorn{kTireSlot, {kTires, 2}};
// Fitting a part lifts lower ones of its kind to three levels below it: tires of level 10 raise
// those of level 1, and the old ones of level 2, to 7. Tires of level 4 would only lift to 1, so
// the old ones come back at 2. A part no better than the worn one is refused, silently on the road
// but with a message on the car slot. Merging stops at 48: two of 47 make one, two of 48 stay
// apart.
const DropCase kDrops[] = {
    {"OffTheBoardFitsAndReturnsTheOldPart",
     {{"Cell11", {kTires, 4}}},
     "Cell11",
     "road",
     {{"Cell11", {kTires, 2}}, {kTireSlot, {kTires, 4}}}},
    {"OffTheBoardTooLowReturnsSilently", {{"Cell11", {kTires, 2}}}, "Cell11", "road", {{"Cell11", {kTires, 2}}, kWorn}},
    {"FittingRaisesLowPartsOfItsKind",
     {{"Cell00", {kTires, 1}}, {"Cell01", {kEngine, 1}}, {"Cell11", {kTires, 10}}},
     "Cell11",
     "road",
     {{"Cell00", {kTires, 7}}, {"Cell01", {kEngine, 1}}, {"Cell11", {kTires, 7}}, {kTireSlot, {kTires, 10}}}},
    {"OnTheRimReturns", {{"Cell11", {kTires, 5}}}, "Cell11", "rim", {{"Cell11", {kTires, 5}}, kWorn}},
    {"OnItsOwnCellStays", {{"Cell11", {kTires, 5}}}, "Cell11", "Cell11", {{"Cell11", {kTires, 5}}, kWorn}},
    {"InTheBinDiscards", {{"Cell11", {kTires, 5}}}, "Cell11", "bin", {kWorn}},
    {"FromTheCarIntoTheBinTakesOff", {}, kTireSlot, "bin", {}},
    {"FromTheCarToAnEmptyCellTakesOff", {}, kTireSlot, "Cell22", {{"Cell22", {kTires, 2}}}},
    {"FromTheCarToAnotherCarSlotReturns", {}, kTireSlot, kEngineSlot, {kWorn}},
    {"FromTheCarOntoItsTwinReturns", {{"Cell00", {kTires, 2}}}, kTireSlot, "Cell00", {{"Cell00", {kTires, 2}}, kWorn}},
    {"OnAnEmptyCellMoves", {{"Cell00", {kEngine, 3}}}, "Cell00", "Cell33", {{"Cell33", {kEngine, 3}}, kWorn}},
    {"OnItsEmptyCarSlotFits", {{"Cell00", {kEngine, 3}}}, "Cell00", kEngineSlot, {{kEngineSlot, {kEngine, 3}}, kWorn}},
    {"OnAnotherEmptyCarSlotFitsIntoItsOwn",
     {{"Cell00", {kEngine, 3}}},
     "Cell00",
     "CarSlotSpoilers",
     {{kEngineSlot, {kEngine, 3}}, kWorn}},
    {"OnAnEmptyCarSlotReturnsWhenItsOwnIsFull",
     {{"Cell00", {kTires, 5}}},
     "Cell00",
     kEngineSlot,
     {{"Cell00", {kTires, 5}}, kWorn}},
    {"OnAnEmptyCarSlotBelowTheGateReturns",
     {{"Cell00", {kEngine, 3}}},
     "Cell00",
     kEngineSlot,
     {{"Cell00", {kEngine, 3}}, kWorn},
     4},
    {"APistonOnAnEmptyCarSlotReturns",
     {{"Cell00", {kPiston, 3}}},
     "Cell00",
     kEngineSlot,
     {{"Cell00", {kPiston, 3}}, kWorn}},
    {"APistonOnAFullCarSlotReturns",
     {{"Cell00", {kPiston, 3}}},
     "Cell00",
     kTireSlot,
     {{"Cell00", {kPiston, 3}}, kWorn}},
    {"OnAFullCarSlotSwaps",
     {{"Cell00", {kTires, 3}}},
     "Cell00",
     kTireSlot,
     {{"Cell00", {kTires, 2}}, {kTireSlot, {kTires, 3}}}},
    {"OnAFullCarSlotTooLowComplains",
     {{"Cell00", {kTires, 2}}},
     "Cell00",
     kTireSlot,
     {{"Cell00", {kTires, 2}}, kWorn},
     0,
     true},
    {"OnAFullCarSlotBelowTheGateReturns",
     {{"Cell00", {kTires, 3}}},
     "Cell00",
     kTireSlot,
     {{"Cell00", {kTires, 3}}, kWorn},
     4},
    {"OnItsTwinMerges",
     {{"Cell00", {kEngine, 47}}, {"Cell21", {kEngine, 47}}},
     "Cell00",
     "Cell21",
     {{"Cell21", {kEngine, 48}}, kWorn}},
    {"AtTheTopLevelDoesNotMerge",
     {{"Cell00", {kEngine, 48}}, {"Cell21", {kEngine, 48}}},
     "Cell00",
     "Cell21",
     {{"Cell00", {kEngine, 48}}, {"Cell21", {kEngine, 48}}, kWorn}},
    {"OnAnotherKindNeitherMergesNorSwaps",
     {{"Cell00", {kEngine, 2}}, {"Cell21", {kExhaust, 2}}},
     "Cell00",
     "Cell21",
     {{"Cell00", {kEngine, 2}}, {"Cell21", {kExhaust, 2}}, kWorn}},
};

class DropTest : public BoardTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, EndsAsThePlayerExpects) {
    const DropCase& drop = GetParam();
    Begin(R"(, "Tires_level": 2)");
    Put(drop.before);
    // Set only after the parts are in place and before the drag, which is the step that the gate
    // is meant to judge.
    MergeController::instance->onPlaceLevel = drop.tutorialGate;

    Drag(drop.from, drop.to);
    game->Run(1);

    EXPECT_EQ(Parts(), drop.after);
    EXPECT_EQ(MergeController::instance->DraggedItem(), nullptr);
    // The level named is one above the worn tires, 2 + 1 = 3.
    EXPECT_EQ(Shows("EQUIP LEVEL 3 OR HIGHER"), drop.complains);
    // The slot's item, the car's active level and the saved level are three separate records of a
    // fitted part. A drop has to update them together, with 0 standing for an empty slot.
    for (MergeType type : kPartKinds) {
        const MergeItem* fitted = InventoryManager::instance->GetSlot(type)->assignedMergeItem;
        EXPECT_EQ(Car().GetActiveLevel(type), fitted ? fitted->level : 0);
        EXPECT_EQ(PreferenceManager::GetCarModLevel(type), fitted ? fitted->level : 0);
    }
    const PlayerController& player = PlayerCar();
    // The speed follows the sum of the fitted levels, so it must be worked out anew after a part
    // is fitted or taken off. Tires of level 4 alone give a factor of 4.
    EXPECT_FLOAT_EQ(player.modSpeed, player.baseUpgradeMultiplier * Car().TotalScore() * player.drag_ground);
    // Without tires the road must be told that the car runs on bare metal wheels.
    EXPECT_EQ(ChunkGenerator::instance->metalWheelsActive, !drop.after.contains(kTireSlot));
}

// GoogleTest needs a unique name of letters, digits or underscores for each case, which is why the
// table's names have no spaces.
INSTANTIATE_TEST_SUITE_P(Drop, DropTest, ::testing::ValuesIn(kDrops), [](const auto& info) { return info.param.name; });

TEST_F(BoardTest, EachLevelRaisesTheIncomeOnlyTheFirstTimeItIsFitted) {
    Begin();
    const int before = MoneyManager::instance->income;
    Put({{"Cell00", {kEngine, 9}}});
    Drag("Cell00", "road");
    const int raised = MoneyManager::instance->income;
    EXPECT_GT(raised, before);

    // Taking the engine off and fitting it again repeats level 9, which has already been paid for,
    // so the income stays. The engine bought afterwards arrives at level 6, three below the best
    // one fitted.
    Drag(kEngineSlot, "Cell00");
    Drag("Cell00", "road");
    EXPECT_EQ(MoneyManager::instance->income, raised);
    game->Click("buy-engine");
    EXPECT_EQ(Parts()["Cell00"], (Part{kEngine, 6}));
}

TEST_F(BoardTest, ARewardPartHandsTheBoardBackWhereverItIsFitted) {
    Begin();
    for (const std::string target : {"road", "CarSlotEngine"}) {
        // Read before the reward is given, because fitting it changes which kind is weakest. A
        // kind with nothing fitted counts as level 0, so the reward of 2 arrives there as a part
        // of level 2.
        const ModLevel weakest = Car().GetWeakestMod();
        IGMManager::instance->InGameModReward(2);
        game->Run(1.5f);
        // The cells are gone from view while the reward waits, so the reward slot is the only
        // place to drag from.
        ASSERT_EQ(game->See().FindSlot("Cell00"), nullptr);

        Drag("RewardSlot", target);
        // Gives the board time to come back before its buttons and cells are checked.
        game->Run(1.5f);
        EXPECT_EQ(Car().GetActiveLevel(weakest.type), weakest.level + 2);
        EXPECT_EQ(game->See().FindSlot("RewardSlot"), nullptr);
        EXPECT_TRUE(CanPress("buy"));
        EXPECT_TRUE(MergeBoard::instance->GetItems(false).empty());
    }
}

TEST_F(BoardTest, OnlyTheFirstMergeToALevelIsAnnounced) {
    Begin();
    for (bool first : {true, false}) {
        Put({{"Cell00", {kEngine, 4}}, {"Cell01", {kEngine, 4}}});
        Drag("Cell00", "Cell01");
        game->Run(0.5f);
        EXPECT_EQ(Shows("NEW PART!"), first);
        // Lets the first announcement disappear, or the second pass would still find it on the
        // screen.
        game->Run(1);
    }
}

TEST_F(BoardTest, TheBoardIsTheSameAfterARestart) {
    Begin();
    // The purchases fill the first four cells in order: two tires, an engine and a spoiler. The
    // drags then merge, fit and move, so the save has to hold one result of each kind.
    for (const char* button : {"buy", "buy", "buy-engine", "buy-spoiler"}) game->Click(button);
    Drag("Cell00", "Cell01");
    Drag("Cell02", "road");
    Drag("Cell03", "Cell32");
    const Contents expected{
        {"Cell01", {kTires, 2}}, {"Cell32", {kSpoilers, 1}}, {kEngineSlot, {kEngine, 1}}, {kTireSlot, {kTires, 1}}};
    ASSERT_EQ(Parts(), expected);

    Restart();
    EXPECT_EQ(Parts(), expected);
    // Counts the part objects in the whole scene, so a duplicate that belongs to no slot would
    // show up as well.
    EXPECT_EQ(Scene::FindAll<MergeItem>().size(), expected.size());
}

TEST_F(BoardTest, ADamagedSaveRestoresWhatMakesSense) {
    Begin(R"(, "Cell00": 1, "Cell00Mod": "Banana", "Cell00Level": 3, "Cell01": 1, "Cell01Mod": "Engine",
             "Cell01Level": -2, "Cell02": 1, "Cell02Mod": "Engine", "Cell02Level": 900)");
    // An unknown kind and a negative level leave their cells empty, while 900 is cut to the top
    // level of 48. The tires of level 1 are those the car starts with.
    EXPECT_EQ(Parts(), (Contents{{"Cell02", {kEngine, 48}}, {kTireSlot, {kTires, 1}}}));
}

TEST(MergeSimulation, MergesPairsUntilAllLevelsDiffer) {
    // A merge can set off the next one: 1 and 1 make 2, that joins the 2 to make 3, and this joins
    // the 3 to make 4. In the second list one 1 has no partner, and the levels come back in rising
    // order.
    EXPECT_THAT(MergeBoard::GetMergedLevelsOnInventory({3, 1, 1, 2}), ::testing::ElementsAre(4));
    EXPECT_THAT(MergeBoard::GetMergedLevelsOnInventory({1, 1, 1}), ::testing::ElementsAre(1, 2));
    EXPECT_THAT(MergeBoard::GetMergedLevelsOnInventory({}), ::testing::IsEmpty());
}

class BubbleTest : public BoardTest {
protected:
    /// Merges the board's best pair, which makes a bubble for certain. Answers its cell.
    std::string BlowBubble() {
        ADManager& offers = *ADManager::instance;
        // A chance of 1 takes the luck out of it, and the limit leaves room for just one bubble at
        // a time. These must be set before the drag, since the merge is what makes the bubble.
        offers.rvBubble_activeLimit = 1;
        offers.rvBubble_spawnChance = 1;
        offers.rvBubble_enabled = true;
        Put({{"Cell00", {kEngine, 9}}, {"Cell01", {kEngine, 9}}});
        Drag("Cell00", "Cell01");
        game->Run(0.3f);
        for (const MergeBoardSlot* cell : MergeBoard::instance->GetMergeSlots()) {
            if (cell->HoldsBubble()) return cell->SlotID();
        }
        // Throwing ends the test at once, so no caller goes on with a cell name that does not
        // exist.
        throw PlayError("no bubble");
    }
};

TEST_F(BubbleTest, TheFirstIsFreeAndTheNextNeedsAWatchedVideo) {
    Begin();
    InstantVideos videos;
    videos.watched = false;
    const std::string first = BlowBubble();
    // A bubble's part is not saved until the bubble is opened. The free tap turns it into an
    // ordinary engine of level 10, and only then does the store hold it.
    EXPECT_FALSE(PreferenceManager::MergeboardSlotGetFull(first));
    game->Tap(Where(first));
    EXPECT_FALSE(Slot(first).HoldsBubble());
    EXPECT_EQ(PreferenceManager::MergeboardSlotGetLevel(first), 10);

    // Clears the first prize away before the next pair is merged. The second tap asks for a video,
    // which is not watched to its end here, so the bubble goes and leaves nothing.
    Drag(first, "bin");
    const std::string second = BlowBubble();
    game->Tap(Where(second));
    EXPECT_TRUE(Slot(second).IsAvailable());

    // The countdown of a bubble that has ended must not take the cell's next part.
    Put({{second, {kTires, 1}}});
    game->Run(ADManager::instance->rvBubble_appearDuration + 1);
    EXPECT_FALSE(Slot(second).IsAvailable());
}

TEST_F(BubbleTest, ItRefusesToMergeAndRunsOut) {
    Begin();
    const std::string cell = BlowBubble();
    // Both are engines of level 10, which would merge if the target were not still in its bubble.
    Drag("Cell01", cell);
    EXPECT_EQ(Parts()["Cell01"], (Part{kEngine, 10}));
    // Some of the bubble's time has already passed during the drags, so waiting for the full
    // duration is sure to outlast it.
    game->Run(ADManager::instance->rvBubble_appearDuration);
    EXPECT_TRUE(Slot(cell).IsAvailable());
}

TEST_F(BubbleTest, ItsCountdownAlsoRunsAsARoutine) {
    Begin();
    MergeBoardSlot& cell = Slot(BlowBubble());
    // Stops the countdown that began with the bubble, so that only the routine started below can
    // end it. The shorter duration has to be set before that routine starts.
    cell.lockModUI->StopTimer();
    ADManager::instance->rvBubble_appearDuration = 2;
    cell.lockModUI->StartRoutine(cell.lockModUI->SetTimerOnRV());
    game->Run(1.9f);
    EXPECT_TRUE(cell.HoldsBubble());
    game->Run(0.2f);
    EXPECT_TRUE(cell.IsAvailable());
}

class ChallengeTest : public BoardTest {
protected:
    // Brings the challenger in, waits for it to arrive and triggers it as a tap would. The checks
    // of a test mean something only once ChallengerMod is set. A failed ASSERT leaves just this
    // helper, not the calling test.
    void BeginRound() {
        ChallengerCarManager::Instance->SetActive(true);
        ChallengerCarManager::Instance->CallChallengerCarActiveOP(0, 0);
        game->Run(3);
        ChallengerCar::Instance->Trigger();
        game->Run(1);
        ASSERT_TRUE(Main::instance->ChallengerMod);
    }
};

TEST_F(ChallengeTest, PistonsCoverThePartsAndNeverReachTheSave) {
    Begin();
    Put({{"Cell00", {kEngine, 4}}, {"Cell01", {kTires, 1}}});
    const Contents before = Parts();
    BeginRound();
    Drag("Cell00", "Cell01");
    // The round puts pistons of level 1 over the cells, so this drag merges two pistons and not
    // the engine with the tires. PistonLevel follows at once, while the store still holds the
    // engine of level 4.
    EXPECT_EQ(Parts()["Cell01"], (Part{kPiston, 2}));
    EXPECT_EQ(MergeController::instance->PistonLevel, 2);
    EXPECT_EQ(PreferenceManager::MergeboardSlotGetLevel("Cell00"), 4);

    // The round ends with a piston still in the player's hand.
    game->Press(Where("Cell01"));
    ASSERT_TRUE(game->RunUntil([] { return !Main::instance->ChallengerMod; }, 60));
    // Letting go after the round must not put the held piston back, because the covered parts have
    // returned to their cells by then.
    game->Release();
    EXPECT_EQ(Parts(), before);
}

TEST_F(ChallengeTest, PistonsWhoseMergeCannotBeMadeStayAsTheyWere) {
    Begin();
    // Removed before the round, so pistons of level 1 can still appear but two of them have
    // nothing to merge into.
    RemoveTemplate(kPiston, 2);
    BeginRound();
    const Contents covered = Parts();
    ASSERT_EQ(covered.at("Cell00"), (Part{kPiston, 1}));
    Drag("Cell00", "Cell01");
    EXPECT_EQ(Parts(), covered);
    EXPECT_EQ(MergeController::instance->PistonLevel, 0);
}

TEST_F(ChallengeTest, PistonsOnlyCoverACellThatKeepsAPartThatCannotBeMade) {
    Begin();
    // The cell looks empty but still owns a saved engine. When the pistons go it must not pass for
    // a free cell, or a purchase could overwrite that engine.
    RestoreWithoutTemplate("Cell00", {kEngine, 7});
    BeginRound();
    EXPECT_EQ(Parts().at("Cell00"), (Part{kPiston, 1}));
    ASSERT_TRUE(game->RunUntil([] { return !Main::instance->ChallengerMod; }, 60));
    EXPECT_FALSE(Parts().contains("Cell00"));
    EXPECT_NE(MergeBoard::instance->GetAvailableSlot(), &Slot("Cell00"));

    Restart();
    EXPECT_EQ(Parts()["Cell00"], (Part{kEngine, 7}));
}

TEST_F(ChallengeTest, WithoutTheBuyButtonPistonsRefillAndCountOnceDroppedOnTheCar) {
    Begin();
    MergeController& controller = *MergeController::instance;
    // In this mode a merge refills the emptied cell with a new piston, and the level counts only
    // when a piston reaches the car. That is why PistonLevel stays 0 after two merges.
    controller.SecondDragMode = false;
    BeginRound();
    Drag("Cell00", "Cell01");
    Drag("Cell02", "Cell03");
    EXPECT_EQ(Parts()["Cell00"], (Part{kPiston, 1}));
    EXPECT_EQ(controller.PistonLevel, 0);

    Drag("Cell01", "road");
    EXPECT_EQ(controller.PistonLevel, 2);
    EXPECT_TRUE(Slot("Cell01").IsAvailable());
    // The car already has a piston of level 2, so an equal one is turned down and stays in its
    // cell.
    Drag("Cell03", "road");
    EXPECT_EQ(Parts()["Cell03"], (Part{kPiston, 2})) << "no better than the one on the car";
}

/// A level-1 part is worth 1, and every level doubles that: merging, moving and fitting keep the total.
double Worth() {
    double worth = 0;
    for (const MergeBoardSlot* slot : MergeBoard::instance->slots) {
        // During a round the real part waits in oldItem under a piston, so both places are added
        // up. Pistons and parts still in a bubble are left out, as the player does not own them.
        // Two parts of level 3 are worth 4 + 4 = 8, the same as one of level 4. Such powers of two
        // are exact in a double, so the sums can be compared without a tolerance.
        for (const MergeItem* item : {slot->assignedMergeItem.Get(), slot->oldItem.Get()}) {
            if (item && !item->IsPiston() && !item->isLockMod) worth += std::ldexp(1, item->level - 1);
        }
    }
    return worth;
}

TEST_F(ChallengeTest, RandomPlayNeitherLosesNorDuplicatesAPart) {
    Begin();
    InstantVideos videos;
    videos.watched = false;
    // With the free bubble used up and no video watched to its end, opening a bubble never adds a
    // part, so the worth need not allow for it.
    PreferenceManager::SetFreeBuble(false);
    ADManager& offers = *ADManager::instance;
    offers.rvBubble_activeLimit = 2;
    offers.rvBubble_minModLevel = 1;
    // With no rise in level, what the parts are worth changes only by purchases.
    MergeController::modLevelModifier = MergeController::maxMergeLevel;

    // The fixed seed repeats the same moves on each run, so a failing step number can be found
    // again.
    Rng rng(7);
    double worth = Worth();
    for (int step = 0; step < 400; ++step) {
        // The second half begins on a board already full of play, with parts hidden under pistons.
        if (step == 200) BeginRound();
        offers.rvBubble_enabled = true;
        const View view = game->See();
        const char* button = rng.Pick(std::array{"buy", "buy-engine"});
        if (rng.Chance(0.25f) && view.CanPress(button)) {
            // Must be read before the click, which may take the last free cell. A purchase adds a
            // part of level 1, worth 1, and a full board adds nothing.
            worth += MergeBoard::instance->GetAvailableSlot() ? 1 : 0;
            game->Click(button);
        } else {
            // Source and target are picked independently, so a part may also be dropped on its own
            // slot or dragged from an empty one.
            game->Drag(rng.Pick(view.slots).at, rng.Chance(0.15f) ? Where("road") : rng.Pick(view.slots).at);
        }
        ASSERT_EQ(Worth(), worth) << "step " << step;
    }
    game->Run(1);
    // After the last drag has settled, a part object without a slot would make the scene's count
    // larger than the board's.
    EXPECT_EQ(Scene::FindAll<MergeItem>().size(), Parts().size());
}

}  // namespace

}  // namespace vantorq
