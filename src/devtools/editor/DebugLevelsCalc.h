#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/tuning/DebugParameters.h"

namespace vantorq {

class Image;
class Label;

/// One row of the level grid.
struct DebugLevelInfo {
    Ref<Label> levelText, failRateText, requiredModText, totalModText, raceIncomeText;
    Ref<Image> background;
    /// The count on show, and its colour for as long as it is not changed.
    int required = 0;
    Color defaultReqModColor;
};

/// The tuning editor's grid: what the two formulas come to, level by level.
class DebugLevelsCalc : public Component {
public:
    static inline Ref<DebugLevelsCalc> instance;

    /// From level 1 on.
    std::vector<DebugLevelInfo> levelInfo;

    int RowCount() const { return static_cast<int>(levelInfo.size()); }
    /// `counts` are the formula's results, one for each row.
    void CalculateRequiredMod(const DebugRequiredModFormula& formula, std::span<const int> counts);
    void CalculateFailRates(const DebugDifficultyFormula& formula);
    /// A row's plus or minus. The totals keep their figures until the next calculation.
    void ProcessOverride(int level, int step);

private:
    void Awake() override;
};

}  // namespace vantorq
