#pragma once

#include <set>
#include <vector>

#include "devtools/editor/RecordPage.h"

namespace vantorq {

/// The page that says how many part levels each level asks for.
class DebugRequiredModManager : public RecordPage<DebugRequiredModFormula> {
public:
    /// A choice of curve, with its picture.
    struct CurveGraph {
        CurveType curveType;
        Ref<Node> curveObj;
    };

    struct RewardIcon {
        RewardType type;
        Ref<Node> obj;
    };

    static inline Ref<DebugRequiredModManager> instance;

    std::vector<CurveGraph> graphs;
    /// One for each key level. The first is level 1, which takes no icon.
    std::vector<Ref<Node>> keyLevelIconParents;
    std::vector<RewardIcon> rewardIcons;

    DebugRequiredModManager() : RecordPage(&DebugParameters::requiredModFormula) {}

    void ModifyMin(int step);
    void ModifyMax(int step);
    void ModifyCurve(int step);
    /// Places count from 1.
    void ModifyKeyLevel(int place, int step);
    void ModifyBaseLevel(int place, int step);
    void ClearOverridden();

    /// Sets one level's count by hand, without redrawing the grid. `changed` tells whether the level now asks for
    /// another count than it did on file.
    void OverrideReqCount(int level, int count, bool changed);
    /// In the saved formula.
    bool IsOverride(int level) const;
    /// Against the saved override if the level has one, else against the formula's own count, without the overrides,
    /// at the last redraw.
    bool IsOverrideChanged(int level, int count) const;

    void Save() override;
    void Revert() override;
    /// An override that a row's steps have brought back to the count on file is no change, though it is kept.
    bool HasChange() const override;

private:
    void Awake() override { instance = this; }
    void DrawExtras() override;
    void UpdateKeyLevelIcons();

    /// Each level's count by the edited formula alone: an override stepped back to it is no change.
    std::vector<int> calcReqCount_;
    /// The grid's rows whose count differs from the one on file.
    std::set<int> changedLevels_;
    bool overridesCleared_ = false;
};

/// Null when the level has no override.
const OverrideRequiredCount* FindOverride(const DebugRequiredModFormula& formula, int level);

}  // namespace vantorq
