#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class MergeBoardSlot;
class MergeItem;

/// The board's cells and the car's slots: deals parts into them, saves them, and answers what they hold.
class MergeBoard : public Component {
public:
    using Slots = std::vector<MergeBoardSlot*>;

    static inline Ref<MergeBoard> instance;

    /// Cells and car slots, in the order in which they are filled and searched.
    std::vector<Ref<MergeBoardSlot>> slots;
    /// What is seen of the board.
    Ref<Node> board;
    Gradient levelColors;
    /// The highest level of a bonus or reward part.
    int maxAllowedMergeLevel = 24;
    int currentModLevel = 1;

    // Dealing. Level 0 deals nothing, and nor does a level that has no template: then the slot is left as it was and
    // the answer is null.
    /// At the level at which that kind is sold.
    MergeItem* SpawnMergeItem(MergeBoardSlot& slot, MergeType type);
    /// With `draggedSlot` the part flies in from there.
    MergeItem* SpawnMergeItem(MergeBoardSlot& slot, MergeType type, int level,
                              const MergeBoardSlot* draggedSlot = nullptr);
    MergeItem* SpawnMergeItem(MergeBoardSlot& slot, MergeType type, int level, bool isReward);
    /// Into no slot; null when there is no such part.
    MergeItem* SpawnMergeItem(MergeType type, int level);
    void SpawnTest();
    MergeType GetRandomMergeType() const;

    void SlotsModSaveOP();
    void SlotsModSpawnOP();
    /// Refreshes the parts' tags and outlines.
    void UpdateBoard();
    /// Destroys the pistons.
    void ChallengeModEndOP();

    void FetchMergeButtonUpgrade();
    void UpgradeModButton();
    void UpgradeInventory();

    /// Colours one slot and clears the rest.
    void SetHighlight(const MergeBoardSlot* slot, Color color = kClear);
    /// The merge screen as a whole.
    void SetVisibility(bool visible);
    void ShowOnlyMoneyCanvas();
    void SetActive(bool active) { node().SetScale(active ? 1.f : 0.f); }
    /// False makes room for the reward pop-up.
    void SetVisibilityForModReward(bool active);

    // Queries over the cells alone.
    Slots GetMergeSlots() const;
    MergeBoardSlot* GetAvailableSlot() const;
    MergeBoardSlot* GetRandomAvailableSlot() const;
    MergeItem* GetMaxItemOnBoard() const;
    int GetMaxLevelOnBoard() const;
    /// The highest level that merging could reach, whatever the kinds.
    int GetTotalMergeableLevelOnInventory() const;
    static std::vector<int> GetMergedLevelsOnInventory(std::vector<int> allLevels);

    // Queries that take the car's slots in too.
    std::vector<MergeItem*> GetItems(bool withSingleSlot) const;
    Slots GetEmptySlots() const;
    Slots GetAllActiveSlots() const;
    MergeBoardSlot* GetActiveSlot() const;
    /// The first two that hold a part.
    Slots GetActiveSlots() const;
    int GetInventoryCount() const;
    int GetTotalLevelOnInventory() const;
    /// The first two slots whose parts share a level. Nothing when none do; empty when every such pair was ruled out.
    std::optional<Slots> GetSameLevelSlots(bool withTheSingleSlot) const;
    std::optional<Slots> GetSameLevelShiftSlots() const { return GetSameLevelSlots(false); }

private:
    void Awake() override { instance = this; }
    void UpdateTags();
    void SetScreen(bool canvasShown, bool boardShown);
    void SaveWaitingReward() const;

    /// Where a won part waits to be fitted.
    Ref<MergeBoardSlot> rewardSlot_;
};

}  // namespace vantorq
