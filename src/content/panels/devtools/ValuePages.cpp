#include <fmt/core.h>

#include "content/panels/devtools/DevKit.h"
#include "content/panels/devtools/EditorPages.h"
#include "devtools/ValueText.h"
#include "devtools/editor/DebugGameParameterManager.h"
#include "devtools/editor/DebugRVManager.h"

namespace vantorq {

namespace {

using namespace ValueText;

/// Lays a page out as a list, a value to a row. The controls are named after the record's fields.
template <class Record>
class ValueList {
public:
    ValueList(RecordPage<Record>& page, Node& view) : page_(page), rows_(devkit::AddList(view)) {}

    Node& Rows() const { return rows_; }
    void Heading(std::string text) { devkit::AddHeading(rows_, std::move(text)); }

    template <class Number>
    void Value(std::string caption, Number Record::*member, Number step, std::string (*format)(double) = Plain) {
        const auto modify = [&page = page_, member, step](int direction) { page.Modify(member, direction * step); };
        page_.Show(devkit::AddStepperRow(rows_, std::move(caption), NameOf(member), page_, modify), member, format);
    }

    void Switch(std::string caption, bool Record::*member) {
        page_.Bind(devkit::AddToggleRow(rows_, std::move(caption), NameOf(member)), member);
    }

private:
    template <class Member>
    static std::string NameOf(Member wanted) {
        std::string found;
        Record::Fields([&](const char* name, auto member) {
            if constexpr (std::is_same_v<decltype(member), Member>) {
                if (member == wanted) found = name;
            }
        });
        return found;
    }

    RecordPage<Record>& page_;
    Node& rows_;
};

using GameValues = DebugGame_Parameters;
using VideoValues = DebugRV_Parameters;

void AddRivalPace(ValueList<GameValues>& list, DebugGameParameterManager& page) {
    for (int number = 2; const char* rating : {"easy", "fair", "hard", "very hard"}) {
        Label& value = devkit::AddStepperRow(
            list.Rows(), fmt::format("Rival pace, {}", rating), fmt::format("pace-{}", number), page,
            [&page, number](int direction) { page.Modify_difficultyMultipliers(direction * number); });
        page.Show(
            value, [number](const GameValues& game) { return game.difficultyMultipliers.at(number - 1); }, TwoDecimals);
        ++number;
    }
}

void AddCalculator(ValueList<GameValues>& list, DebugGameParameterManager& page) {
    constexpr int kIncomeStep = 10;
    list.Heading("WHAT A FEVER PAYS");
    page.calc_income_value = 10 * kIncomeStep;
    page.calc_income = devkit::AddStepperRow(list.Rows(), "At an income of", "income", page, [&page](int direction) {
        page.Modify_calc_income(direction * kIncomeStep);
    });
    page.calc_duration = devkit::AddValueRow(list.Rows(), "For");
    page.calc_incomePerSec = devkit::AddValueRow(list.Rows(), "Each second");
    page.calc_totalIncome = devkit::AddValueRow(list.Rows(), "In all");
}

void AddMoneyOffers(ValueList<VideoValues>& list) {
    list.Heading("MONEY OFFER");
    list.Value("From level", &VideoValues::rvSoft_appearLevel, 1, NullifyZero);
    list.Value("Below this many incomes", &VideoValues::rvSoft_appearBelowIncome, 5);
    list.Value("Pays, in incomes", &VideoValues::rvSoft_incomeXreward, 10);
    list.Value("Cool-down", &VideoValues::rvSoft_triggerCooldown, 5, InSeconds);
    list.Value("Stays for", &VideoValues::rvSoft_screenDuration, 1, InSeconds);
    list.Value("Delay", &VideoValues::rvSoft_delay, 0.5f, InSeconds);
    list.Switch("Also on the buy button", &VideoValues::rvSoft_enableOnButton);
    list.Value("Cool-down on the button", &VideoValues::rvSoft_modTriggerCooldown, 5, InSeconds);
    list.Heading("RACE BONUS");
    list.Value("From level", &VideoValues::rvRewardMP_appearLevel, 1, NullifyZero);
    list.Value("Factor", &VideoValues::rvRewardMP_rewardMultiplier, 0.25f);
}

void AddPartOffers(ValueList<VideoValues>& list) {
    list.Heading("PART UNLOCK AND BONUS PART");
    list.Value("Unlock from level", &VideoValues::rvFirstUnlock_appearLevel, 1, NullifyZero);
    list.Value("Bonus from level", &VideoValues::rvBonusMod_appearLevel, 1, NullifyZero);
    list.Value("Extra part levels", &VideoValues::rvBonusMod_modBonusLevel, 1);
    list.Value("Every minutes", &VideoValues::rvBonusMod_appearEveryMinutes, 1.f, AtMostOneDecimal);
    list.Heading("PRIZE WHEEL");
    list.Value("Free spin every hours", &VideoValues::rvSpin_freeEveryHours, 1);
    list.Value("Refill every hours", &VideoValues::rvSpin_chanceResetEveryHours, 1);
    list.Heading("BUBBLES");
    list.Value("From level", &VideoValues::rvBubble_appearLevel, 1, NullifyZero);
    list.Value("From part level", &VideoValues::rvBubble_minModLevel, 1);
    list.Value("At most at once", &VideoValues::rvBubble_activeLimit, 1);
    list.Value("Stays for", &VideoValues::rvBubble_appearDuration, 1.f, InSeconds);
    list.Value("Chance", &VideoValues::rvBubble_spawnChance, 0.01f, ShareInPercent);
}

}  // namespace

EditorPage& AddGamePage(Node& page, Node& view) {
    auto& manager = page.Add<DebugGameParameterManager>();
    ValueList<GameValues> list(manager, view);
    list.Heading("MONEY");
    list.Value("First price", &GameValues::modStartCost, 1);
    list.Value("Price rise", &GameValues::modInflation, 1);
    list.Value("Income for each part level", &GameValues::modIncomeXsum, 1);
    list.Value("Tap share", &GameValues::tapIncomePerIncome, 0.01f, TwoDecimals);
    list.Value("Race reward, in incomes", &GameValues::raceRewardIncomeX, 5);
    list.Heading("FEVER");
    list.Value("Taps to start", &GameValues::tapToReachBoost, 1);
    list.Value("Lasts", &GameValues::boostDuration, 1, InSeconds);
    list.Value("Pays, in incomes", &GameValues::boostTotalIncome, 5);
    AddCalculator(list, manager);
    list.Heading("RACE");
    list.Switch("Every finish wins", &GameValues::noHardFail);
    list.Value("Worst place that wins", &GameValues::placementRequirement, 1);
    AddRivalPace(list, manager);
    list.Heading("HOURS UNTIL A CAR TIER");
    list.Value("Rare", &GameValues::tier2_hours, 1);
    list.Value("Epic", &GameValues::tier3_hours, 1);
    list.Value("Legendary", &GameValues::tier4_hours, 1);
    return manager;
}

EditorPage& AddAdsPage(Node& page, Node& view) {
    auto& manager = page.Add<DebugRVManager>();
    ValueList<VideoValues> list(manager, view);
    AddMoneyOffers(list);
    AddPartOffers(list);
    list.Heading("FEVER OFFER");
    list.Value("From level", &VideoValues::rvFever_appearLevel, 1, NullifyZero);
    list.Value("Income", &VideoValues::rvFever_passiveIncomePercentage, 10, InPercent);
    list.Value("Lasts", &VideoValues::rvFever_duration, 5, InSeconds);
    list.Heading("INTERSTITIALS");
    list.Switch("On", &VideoValues::inter_isEnabled);
    list.Value("From level", &VideoValues::inter_appearLevel, 1, NullifyZero);
    list.Value("Cool-down", &VideoValues::inter_cooldown, 5, InSeconds);
    return manager;
}

}  // namespace vantorq
