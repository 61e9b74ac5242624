/*
 * Spins the prize wheel and checks that what it shows is what the player gets, also when the game
 * is quit or the prize cannot be made. The tests launch with the wheel unlocked, often with a
 * stored draw that holds a single slot, so that the outcome is known. SlotUnderThePointer waits
 * for the stop and names the slot, and Holdings is compared around the payment. Restart stands for
 * quitting, after which the prize or the spin must be found in the preferences.
 */
#include <set>

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "frame/economy/MoneyManager.h"
#include "merge/BoardTest.h"
#include "meta/MetaTest.h"
#include "meta/experience/PlayerExpManager.h"
#include "meta/wheel/SpinManager.h"
#include "meta/wheel/SpinPanelButton.h"
#include "meta/wheel/SpinSlot.h"

namespace vantorq {
namespace {

class PrizeWheel : public MetaTest {
protected:
    // The members in `more` are placed behind the unlock flag and handed on to LaunchAt, so they
    // must be valid store members without a trailing comma.
    void LaunchWithWheel(std::string_view more = R"("Diamond": 0)") {
        LaunchAt(kQuietLevel, fmt::format(R"("spin_unlocked": 1, {})", more));
    }

    /// Waits for the wheel to stop.
    const SpinSlot& SlotUnderThePointer() {
        const std::vector<SpinSlot*> slots = Scene::FindAll<SpinSlot>();
        const auto isLit = [](const SpinSlot* slot) { return slot->highlightObj->IsActive(); };
        // A lit highlight is the sign that the wheel has stopped; eight seconds are allowed for
        // it.
        EXPECT_TRUE(game->RunUntil([&] { return std::ranges::any_of(slots, isLit); }, 8));
        // The slots turn with the wheel, so the one whose up direction has the largest y is the
        // one at the top.
        return **std::ranges::max_element(slots, {}, [](const SpinSlot* slot) { return slot->node().Up().y; });
    }

    /// What the player holds of a prize; for parts, whether one is on offer.
    int Holdings(RewardType type) const {
        switch (type) {
            case RewardType::Currency_Money: return ToInt(MoneyManager::instance->money);
            case RewardType::Currency_Gem: return PreferenceManager::GetDiamond();
            case RewardType::Currency_NOS: return PreferenceManager::GetSkillCount();
            case RewardType::Currency_SkillPoint: return PreferenceManager::GetSkillPoint();
            // This yields 0 or 1, so for a part the difference before and after a prize is at most
            // 1.
            default: return game->See().FindSlot("RewardSlot") != nullptr;
        }
    }

    void TakeThePart() {
        const View view = game->See();
        // Dropping the part on the car takes it off the reward slot.
        game->Drag(view.FindSlot("RewardSlot")->at, view.car->at);
        game->Run(1);
    }
};

TEST_F(PrizeWheel, StopsOnEachPrizeOnceAndPaysWhatItShows) {
    LaunchWithWheel(R"("Income": 1)");
    // Holds the indexes won so far; an insert that fails means that a slot came up twice before
    // the draw was used up.
    std::set<int> won;
    for (int spin = 0; spin < 8; ++spin) {
        // Income would otherwise add to the money between the two readings of Holdings. It is set
        // on each pass because the previous one ended with a restart.
        MoneyManager::instance->allowEarning = false;
        game->ClickWhenReady("wheel");
        game->Run(0.5f);
        // The first spin is free and needs only a click; the later ones are paid for with a video.
        if (spin == 0) {
            game->Click("spin");
        } else {
            WatchVideo("spin");
        }
        const SpinSlot& slot = SlotUnderThePointer();
        EXPECT_TRUE(won.insert(slot.index).second);
        const Prize prize = slot.spinPrize;
        // Gems are paid per level and money per unit of income, so a gem prize of amount 1 is
        // worth 15 + 3 = 18 gems. Other prizes count as they are.
        const int factor = prize.type == RewardType::Currency_Gem     ? kQuietLevel + 3
                           : prize.type == RewardType::Currency_Money ? MoneyManager::instance->income
                                                                      : 1;
        // Read after the wheel has stopped but before the prize is paid, which happens within the
        // 3.5 seconds that follow. Waiting before this line would hide the payment.
        const int before = Holdings(prize.type);
        game->Run(3.5f);
        EXPECT_EQ(Holdings(prize.type) - before, prize.amount * factor) << slot.text->Text();
        // A part left on offer would still be there when the merge screen is checked next.
        if (prize.type == RewardType::Currency_Mod) TakeThePart();
        ExpectMergeScreenIsFree();
        // The next pass starts from the saved state, so the list of slots still to be won must
        // outlive a restart.
        Restart();
    }
    // The argument is the number of slots to fall back on when the stored draw is unreadable, as
    // the last test shows. With 0 passed, the eight slots have to come from the stored list.
    EXPECT_EQ(SpinManager::GetAvailableSlots(0).size(), 8u) << "the draw refills";
}

TEST_F(PrizeWheel, AFreeSpinComesWithTimeEvenWithoutVideos) {
    // Set before the launch, which starts the game with these options.
    options.launch.noAds = true;
    // A stored 1 stands for a free spin that is already used: the button is not to be pressed
    // until the clock has moved on.
    LaunchWithWheel(R"("Free Spin": 1)");
    game->Click("wheel");
    game->Run(2);
    EXPECT_FALSE(CanPress("spin"));

    game->ShiftClock(25 * kHour);
    game->ClickWhenReady("spin", 2);
    game->Run(2);
    EXPECT_FALSE(PreferenceManager::GetFreeSpinActive());
}

TEST_F(PrizeWheel, QuittingMidSpinKeepsThePrizeOrGivesTheSpinBack) {
    // Slot 1 pays its 18 gems whether the game is quit one second into the spin or nine seconds
    // after its start. Slot 4 is a part, which is not kept when the spin is cut short, so the spin
    // itself comes back.
    const struct {
        int slot;
        float secondsBeforeQuitting;
        int gems;
        bool spinsAgain;
    } cases[] = {{1, 1, kQuietLevel + 3, false}, {1, 9, kQuietLevel + 3, false}, {4, 1, 0, true}};
    for (const auto& [slot, secondsBeforeQuitting, gems, spinsAgain] : cases) {
        // A list of one slot decides where the wheel stops. The list is JSON inside a JSON string,
        // hence the escaped quotes; the doubled braces are for this format call only, since
        // arguments are not parsed again.
        LaunchWithWheel(fmt::format(R"("Diamond": 0, "available_spin_slots": "{{\"list\":[{}]}}")", slot));
        game->Click("wheel");
        game->ClickWhenReady("spin");
        game->Run(secondsBeforeQuitting);
        Restart();
        EXPECT_EQ(PreferenceManager::GetDiamond(), gems);
        EXPECT_EQ(PreferenceManager::GetFreeSpinActive(), spinsAgain);
    }
}

TEST_F(PrizeWheel, APartThatCannotBeMadeGivesTheSpinBackAndLeavesTheBoardFree) {
    LaunchWithWheel(R"("Diamond": 0, "available_spin_slots": "{\"list\":[4]}")");
    // The wheel is not open yet, so its slots are found only if inactive objects are searched too.
    const auto slots = Scene::FindAll<SpinSlot>(Search::IncludeInactive);
    const SpinSlot& partSlot = **std::ranges::find(slots, 4, &SpinSlot::index);
    ASSERT_EQ(partSlot.spinPrize.type, RewardType::Currency_Mod);
    const ModLevel weakest = PlayerCar().carModifier->GetWeakestMod();
    // The wheel makes a part of the weakest type, raised by the amount of the prize: a weakest
    // part of level 2 and an amount of 1 ask for level 3. Without that template the part cannot be
    // made.
    RemoveTemplate(weakest.type, weakest.level + partSlot.spinPrize.amount);

    game->Click("wheel");
    game->ClickWhenReady("spin");
    // Called for its wait alone; the stored list has already settled the slot.
    SlotUnderThePointer();
    game->Run(3.5f);
    EXPECT_FALSE(Holdings(RewardType::Currency_Mod));
    ExpectMergeScreenIsFree();
    EXPECT_TRUE(PreferenceManager::GetFreeSpinActive());
    EXPECT_TRUE(SpinManager::instance->panelButton->IsFree());
}

TEST_F(PrizeWheel, ALuckySpinStartsTheExperienceBooster) {
    LaunchWithWheel();
    // A chance of 100 takes the luck out of the test.
    PlayerExpManager::instance->chance = 100;
    game->Click("wheel");
    game->ClickWhenReady("spin");
    EXPECT_TRUE(ComesToShow("DOUBLE XP!", 11));
}

TEST_F(PrizeWheel, AnUnreadableDrawHoldsEverySlot) {
    // In turn: no JSON at all, a list that is a number, a list that holds a string, and an array
    // where an object is expected. The backslashes stay in the raw strings because the text goes
    // into a JSON string. In each case the first slots are returned, as many as were asked for.
    for (const char* stored : {"nonsense", R"({\"list\":3})", R"({\"list\":[\"a\"]})", "[]"}) {
        LaunchWithWheel(fmt::format(R"("available_spin_slots": "{}")", stored));
        EXPECT_THAT(SpinManager::GetAvailableSlots(3), testing::ElementsAre(0, 1, 2)) << stored;
    }
}

}  // namespace

}  // namespace vantorq
