#pragma once

#include "devtools/editor/RecordPage.h"

namespace vantorq {

/// The page of the economy's and the race's values, with a calculator for what a fever pays.
class DebugGameParameterManager : public RecordPage<DebugGame_Parameters> {
public:
    Ref<Label> calc_income, calc_duration, calc_incomePerSec, calc_totalIncome;
    /// The income that the calculator works with.
    int calc_income_value = 0;

    DebugGameParameterManager() : RecordPage(&DebugParameters::gameParameters) {}

    /// One step up for multiplier n, counted from 1, or one down for -n.
    void Modify_difficultyMultipliers(int difficultyNumber);
    void Modify_calc_income(int step);

private:
    void Constrain(DebugGame_Parameters& game) const override;
    void DrawExtras() override;
};

}  // namespace vantorq
