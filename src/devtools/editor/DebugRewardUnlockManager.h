#pragma once

#include <map>
#include <vector>

#include "devtools/editor/RecordPage.h"

namespace vantorq {

/// One row of the reward page: a reward and the level that starts with it.
class DebugRewardUnlockInput : public Component {
public:
    Ref<Label> lvlText;
    RewardType reward = RewardType::None;
    int unlockLevel = kFirstLevel;

    void OnIncrease() { Move(+1); }
    void OnDecrease() { Move(-1); }

private:
    /// Level 1 belongs to the tutorial.
    static constexpr int kFirstLevel = 2;

    void Move(int step);
};

/// The page that says which level brings which reward. Saving a changed table wipes the player's progress.
class DebugRewardUnlockManager : public RecordPage<std::vector<DebugLevelData>> {
public:
    static inline Ref<DebugRewardUnlockManager> instance;

    Ref<Node> warning_duplicateUnlockLevels, warning_dataDeletion;
    /// The places of the rows, from the top; siblings of the rows.
    std::vector<Ref<Node>> slots;

    DebugRewardUnlockManager() : RecordPage(&DebugParameters::levelData) {}

    void Save() override;
    void Revert() override;
    bool HasChange() const override;
    bool IsApplicable() const override;

    /// Moves the rows' rewards in the edited table.
    void UpdateUnlockData();
    /// The levels that unlock a part type.
    std::map<int, RewardType> GetRewardLevels() const;

private:
    void Awake() override;
    void DrawExtras() override;

    void AutoFillUnlockData();
    void ModifyLevelData();
    void AssignMidProcess();
    void Reorder();
    void PrintDebugLevelData() const;
    /// Its level is not the one where the record's file gives its reward.
    bool IsChanged(const DebugRewardUnlockInput& input) const;
    int FileLevel(RewardType reward) const;
    bool IsDuplicate(const DebugRewardUnlockInput& input) const;
    /// One of the page's rows carries it.
    bool HasRow(RewardType reward) const;
    /// A reward that none of the page's rows carries, which the page must keep where it is.
    bool IsForeign(RewardType reward) const;

    std::vector<Ref<DebugRewardUnlockInput>> unlockInputs_;
    /// A row has been moved since the table was loaded. Until then the table is whatever the file holds.
    bool touched_ = false;
};

}  // namespace vantorq
