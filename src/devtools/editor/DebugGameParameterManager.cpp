/*
 * Edits the game parameters and works out a sample payout beside them. The sample income belongs
 * to this component alone, so changing it only refreshes the texts, while the duration and
 * multiplier come from the edited parameters.
 */
#include "devtools/editor/DebugGameParameterManager.h"

#include "devtools/ValueText.h"

namespace vantorq {

namespace {

constexpr float kMultiplierStep = 0.05f;
constexpr int kLastPlace = 4;

}  // namespace

void DebugGameParameterManager::Modify_difficultyMultipliers(int difficultyNumber) {
    Edit([&](auto& game) {
        // The sign gives the direction: -3 takes 0.05 off index 2.
        game.difficultyMultipliers.at(std::abs(difficultyNumber) - 1) +=
            difficultyNumber > 0 ? kMultiplierStep : -kMultiplierStep;
    });
}

void DebugGameParameterManager::Modify_calc_income(int step) {
    calc_income_value = std::max(0, Helper::SaturatingAdd(calc_income_value, step));
    UpdateTexts();
}

void DebugGameParameterManager::Constrain(DebugGame_Parameters& game) const {
    game.placementRequirement = std::clamp(game.placementRequirement, 1, kLastPlace);
    // An untouched value is left alone, since rounding could alter it without any edit.
    if (game.tapIncomePerIncome != dbg_.tapIncomePerIncome)
        game.tapIncomePerIncome = ValueText::RoundToThousandths(game.tapIncomePerIncome);
}

void DebugGameParameterManager::DrawExtras() {
    const double total = static_cast<double>(calc_income_value) * mdf_.boostTotalIncome;
    calc_income->SetText(std::to_string(calc_income_value));
    calc_duration->SetText(ValueText::InSeconds(mdf_.boostDuration));
    calc_totalIncome->SetText("$" + ValueText::Plain(total));
    // A total of 300 over 7 seconds reads "$42.86". A duration of 0 shows a dash instead of
    // dividing.
    calc_incomePerSec->SetText(mdf_.boostDuration == 0
                                   ? ValueText::kNothing
                                   : "$" + ValueText::Plain(std::nearbyint(total / mdf_.boostDuration * 100) / 100));
}

}  // namespace vantorq
