/*
 * Keeps the edited formula, mdf_, in step with the incrementers, and measures it against dbg_.
 * WriteFormula and Revert match rules to incrementers by everyLevel and run in opposite
 * directions. Drawing also sends the edited formula to the level grid, whose instance must exist
 * by then.
 */
#include "devtools/editor/DebugDifficultyManager.h"

#include "devtools/editor/DebugDifficultyIncrementer.h"
#include "devtools/editor/DebugLevelsCalc.h"

namespace vantorq {

using Incremental = DebugDifficultyFormula::Incremental;

void DebugDifficultyManager::Awake() {
    instance = this;
    // Hidden incrementers are included, so their rules are written and reverted too.
    for (auto* increment : node().GetAllInChildren<DebugDifficultyIncrementer>(Search::IncludeInactive))
        increments_.emplace_back(increment);
}

void DebugDifficultyManager::Revert() {
    for (DebugDifficultyIncrementer* increment : increments_) {
        for (const Incremental& saved : dbg_.incrementals) {
            if (saved.everyLevel == increment->everyLevel) increment->Fetch(saved);
        }
    }
    // The fetches come first because Draw takes the mode from the incrementer, not from the
    // formula.
    RecordPage::Revert();
}

bool DebugDifficultyManager::HasChange() const {
    return mdf_.bases != dbg_.bases ||
           !std::ranges::equal(mdf_.incrementals, dbg_.incrementals, DebugDifficultyIncrementer::GrowAlike);
}

void DebugDifficultyManager::ModifyBase(int everyLevel, float step) {
    Edit([&](auto& formula) {
        // Place 1 is index 0, and a base stops at 0.
        formula.bases.at(everyLevel - 1) = std::max(0.f, formula.bases.at(everyLevel - 1) + step);
    });
}

void DebugDifficultyManager::WriteFormula() {
    for (const DebugDifficultyIncrementer* increment : increments_) {
        for (Incremental& edited : mdf_.incrementals) {
            if (edited.everyLevel == increment->everyLevel) increment->WriteInto(edited);
        }
    }
    UpdateTexts();
}

void DebugDifficultyManager::DrawExtras() {
    // Pairs are made by index here, so the incrementers' order under the node has to match the
    // formula's.
    for (size_t i = 0; i < std::min(increments_.size(), dbg_.incrementals.size()); ++i) {
        increments_[i]->Draw(dbg_.incrementals[i], mdf_.incrementals[i]);
    }
    DebugLevelsCalc::instance->CalculateFailRates(mdf_);
}

}  // namespace vantorq
