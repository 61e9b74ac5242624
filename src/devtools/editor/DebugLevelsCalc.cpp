/*
 * Fills the rows of the grid from the formulas handed in, and passes changes to single rows on to
 * the page of required counts. CalculateRequiredMod stores each row's count and normal colour,
 * which ProcessOverride then steps and falls back on, so it has to run first.
 */
#include "devtools/editor/DebugLevelsCalc.h"

#include "devtools/ValueText.h"
#include "devtools/editor/DebugRequiredModManager.h"
#include "engine/ui/Image.h"
#include "frame/data/Data.h"
#include "frame/shared/Helper.h"

namespace vantorq {

namespace {

constexpr Color kOverriddenColor{1, 0.92156863f, 0.015686275f, 1};
/// Chapters take turns.
constexpr float kChapterShades[] = {0.5f, 0.75f};

}  // namespace

void DebugLevelsCalc::Awake() {
    instance = this;
    for (int row = 0; row < RowCount(); ++row) {
        levelInfo[row].levelText->SetText(std::to_string(row + 1));
        const int chapter = row / kLevelsPerChapter;
        // Rows beyond the last full chapter keep their background: if a chapter had 10 levels, 25
        // rows would shade only the first 20.
        if (chapter < RowCount() / kLevelsPerChapter) levelInfo[row].background->SetAlpha(kChapterShades[chapter % 2]);
    }
}

// `counts` needs at least RowCount() entries, because indexing a span does not check the range.
void DebugLevelsCalc::CalculateRequiredMod(const DebugRequiredModFormula& formula, std::span<const int> counts) {
    const DebugGame_Parameters& game = DebugMain::instance->parameters.gameParameters;
    double total = 0;
    for (int row = 0; row < RowCount(); ++row) {
        DebugLevelInfo& info = levelInfo[row];
        info.required = counts[row];
        info.requiredModText->SetText(std::to_string(info.required));
        info.requiredModText->color = info.defaultReqModColor =
            FindOverride(formula, row + 1) ? kOverriddenColor : kWhite;
        // The total runs on from row to row, so counts of 3, 4 and 5 show 3, 7 and 12. The income
        // in each row is based on that running total.
        total += info.required;
        info.totalModText->SetText(ValueText::Plain(total));
        info.raceIncomeText->SetText(Helper::KFormat(ToInt(total * game.raceRewardIncomeX * game.modIncomeXsum)));
    }
}

void DebugLevelsCalc::CalculateFailRates(const DebugDifficultyFormula& formula) {
    const std::vector<float> rates = Data::GetAllFailCountFromFormula(formula, RowCount());
    for (size_t row = 0; row < levelInfo.size(); ++row) {
        // Rows for which the formula gives no rate show a dash.
        levelInfo[row].failRateText->SetText(row < rates.size() ? ValueText::TwoDecimals(rates[row])
                                                                : ValueText::kNothing);
    }
}

void DebugLevelsCalc::ProcessOverride(int level, int step) {
    DebugRequiredModManager& page = *DebugRequiredModManager::instance;
    DebugLevelInfo& info = levelInfo.at(level - 1);
    info.required = Helper::SaturatingAdd(info.required, step);
    info.requiredModText->SetText(std::to_string(info.required));
    const bool changed = page.IsOverrideChanged(level, info.required);
    // Once the page no longer sees a change, the row returns to its stored colour, yellow for an
    // override and white otherwise.
    info.requiredModText->color = changed ? kGreen : info.defaultReqModColor;
    page.OverrideReqCount(level, info.required, changed);
}

}  // namespace vantorq
