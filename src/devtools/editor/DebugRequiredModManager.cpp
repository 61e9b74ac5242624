/*
 * Edits the formula for the part levels that each level asks for, and hands the resulting counts
 * to the level grid. The step methods go through Edit, whose redraw calculates the counts twice,
 * without and with the overrides set by hand. A single override skips that redraw and is tracked
 * in changedLevels_, which HasChange reads together with overridesCleared_. A redraw needs the
 * grid and the reward page to exist already.
 */
#include "devtools/editor/DebugRequiredModManager.h"

#include "devtools/editor/DebugLevelsCalc.h"
#include "devtools/editor/DebugRewardUnlockManager.h"
#include "engine/core/Log.h"
#include "frame/shared/CurveManager.h"

namespace vantorq {

using Helper::SaturatingAdd;

// The result points into the formula's own list, so it must not be kept across a change to the
// overrides.
const OverrideRequiredCount* FindOverride(const DebugRequiredModFormula& formula, int level) {
    if (!formula.overriddenLevels) return nullptr;
    const auto found = std::ranges::find(*formula.overriddenLevels, level, &OverrideRequiredCount::level);
    return found == formula.overriddenLevels->end() ? nullptr : &*found;
}

void DebugRequiredModManager::ModifyMin(int step) {
    // The minimum stops at the maximum instead of pushing it up: with 9 and 10, a step of 3 gives
    // 10. ModifyMax mirrors this, so neither can cross the other.
    Edit([&](auto& formula) { formula.minReq = std::min(formula.maxReq, SaturatingAdd(formula.minReq, step)); });
}

void DebugRequiredModManager::ModifyMax(int step) {
    Edit([&](auto& formula) { formula.maxReq = std::max(formula.minReq, SaturatingAdd(formula.maxReq, step)); });
}

void DebugRequiredModManager::ModifyCurve(int step) {
    const auto shown = std::ranges::find(graphs, mdf_.curveType, &CurveGraph::curveType) - graphs.begin();
    // Wraps round at both ends: with four graphs, a step of +1 from index 3 leads to 0, and -1
    // from 0 leads to 3.
    const int index = RoundToInt(Repeat(shown + step, graphs.size()));
    Log::Info("index to activate : {}", index);
    Edit([&](auto& formula) { formula.curveType = graphs.at(index).curveType; });
}

void DebugRequiredModManager::ModifyKeyLevel(int place, int step) {
    Edit(
        [&](auto& formula) { formula.keyLevels.at(place - 1) = SaturatingAdd(formula.keyLevels.at(place - 1), step); });
}

void DebugRequiredModManager::ModifyBaseLevel(int place, int step) {
    Edit([&](auto& formula) {
        formula.baseLevels.at(place - 1) = SaturatingAdd(formula.baseLevels.at(place - 1), step);
    });
}

void DebugRequiredModManager::ClearOverridden() {
    Log::Info("works");
    // Set before Edit, whose redraw refreshes the buttons: HasChange does not compare the override
    // lists, so this flag alone reports the clearing.
    overridesCleared_ = true;
    Edit([](auto& formula) { formula.overriddenLevels.emplace(); });
}

void DebugRequiredModManager::OverrideReqCount(int level, int count, bool changed) {
    mdf_.OverrideReqCount(level, count);
    if (changed) {
        changedLevels_.insert(level);
    } else {
        changedLevels_.erase(level);
    }
    // Edit is bypassed here, so the buttons have to be refreshed by hand.
    DebugMain::instance->UpdateButtons();
}

void DebugRequiredModManager::Save() {
    RecordPage::Save();
    changedLevels_.clear();
    overridesCleared_ = false;
}

void DebugRequiredModManager::Revert() {
    // The marks go first, so that HasChange is already false when the base class redraws and
    // refreshes the buttons.
    changedLevels_.clear();
    overridesCleared_ = false;
    RecordPage::Revert();
}

bool DebugRequiredModManager::HasChange() const {
    const auto formulaChanged = [this] {
        return mdf_.minReq != dbg_.minReq || mdf_.maxReq != dbg_.maxReq || mdf_.curveType != dbg_.curveType ||
               mdf_.keyLevels != dbg_.keyLevels || mdf_.baseLevels != dbg_.baseLevels;
    };
    return overridesCleared_ || !changedLevels_.empty() || formulaChanged();
}

bool DebugRequiredModManager::IsOverride(int level) const {
    return FindOverride(dbg_, level) != nullptr;
}

bool DebugRequiredModManager::IsOverrideChanged(int level, int count) const {
    // Index 0 holds level 1. The counts come from the last redraw, so one must have taken place.
    if (!IsOverride(level)) return count != calcReqCount_.at(level - 1);
    const int saved = FindOverride(dbg_, level)->count;
    Log::Info("value : {}, originalValue(dbg) : {}", count, saved);
    return count != saved;
}

void DebugRequiredModManager::DrawExtras() {
    for (const CurveGraph& graph : graphs) graph.curveObj->SetActive(graph.curveType == mdf_.curveType);
    UpdateKeyLevelIcons();

    DebugLevelsCalc& grid = *DebugLevelsCalc::instance;
    const std::vector<DebugLevelData>& rows = DebugRewardUnlockManager::instance->Edited();
    const Curve& curve = CurveManager::GetCurve(mdf_.curveType);
    // The copy drops the overrides to get the formula's own counts, which IsOverrideChanged
    // compares with. They are stored before the grid is filled with the counts that include the
    // overrides.
    DebugRequiredModFormula own = mdf_;
    own.overriddenLevels.reset();
    calcReqCount_ = own.CalculateRequiredCount(grid.RowCount(), rows, curve);
    grid.CalculateRequiredMod(mdf_, mdf_.CalculateRequiredCount(grid.RowCount(), rows, curve));
}

void DebugRequiredModManager::UpdateKeyLevelIcons() {
    // Starts at 1 to pass over the parent for level 1. The map is sorted by level, so unlocks at
    // 3, 5 and 8 take parents 1, 2 and 3; a reward without an icon uses up no place.
    size_t place = 1;
    for (const auto& [level, reward] : DebugRewardUnlockManager::instance->GetRewardLevels()) {
        const auto icon = std::ranges::find(rewardIcons, reward, &RewardIcon::type);
        if (icon == rewardIcons.end() || place >= keyLevelIconParents.size()) continue;
        icon->obj->SetParent(keyLevelIconParents[place++]);
        icon->obj->SetLocalPosition({});
    }
}

}  // namespace vantorq
