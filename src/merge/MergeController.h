#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class CarModifier;
class MergeBoardSlot;
class MergeItem;

/// Turns the pointer into drag and drop of parts, and carries out what a drop or a purchase comes to.
class MergeController : public Component {
public:
    /// Two parts of this level do not merge.
    static constexpr int maxMergeLevel = 48;
    /// New parts are dealt this many levels below the last one fitted.
    static inline int modLevelModifier = 3;
    /// From the press that lifts a part until the release.
    static inline bool IsMerging = false;
    static inline Ref<MergeController> instance;

    /// Gates press and hold; a release is always handled.
    bool allowInput = true;
    /// Shown over the first part ever merged to its level.
    Template MergeEffect;
    /// The kind selected on the buy bar.
    MergeType UsedMergeType = MergeType::Tires;
    /// Of the piston on the car.
    int PistonLevel = 0;
    /// In a challenge pistons are bought and act when merged, instead of refilling and being dropped on the car.
    bool SecondDragMode = false;
    /// A drop also looks for slots through the main camera.
    bool mergeOnCarSlot = false;
    /// The level that the tutorial wants fitted next; 0 outside it.
    int onPlaceLevel = 0;

    void SetAllow(bool allow) { allowInput = allow; }
    void SetUsedMergeType(MergeType type) { UsedMergeType = type; }
    /// Null while nothing is dragged.
    MergeItem* DraggedItem() const;
    /// Sends the dragged part back to its slot.
    void CancelDrag();
    static bool CanMerge(const MergeBoardSlot* a, const MergeBoardSlot* b);

    /// Puts a new part into the first free cell. `adActive` makes it free; a `level` other than 0 makes it a bonus
    /// part. False when no part came: the board is full or the part cannot be made, and nothing was spent.
    bool OnItemPurchase(MergeType type, bool adActive, int level);
    static int BonusPartLevel(MergeType type);
    void OnDowngradePurchase();
    void OnStartRace();

    /// The parts in every slot, the car's included.
    std::vector<MergeItem*> GetBoardItems() const;
    std::vector<MergeItem*> GetBoardItems(MergeType type, int level) const;
    int GetMaxModLevelInBoard() const;

    /// The highest level at which two parts of that kind exist; maxMergeLevel when there is none.
    int GetBubbleLevel(MergeType type) const;
    /// May put a copy of the part into a free cell, caught in a bubble.
    void SpawnLockMod(const MergeItem& lockItem);

    /// Covers every slot with a piston.
    void ChallengeModActiveOP();
    /// Refills the empty ones.
    void PistonSpawnerOP();
    /// Brings back what the pistons covered.
    void OldItemsActiveOP();

private:
    void Awake() override;
    void OnEnable() override { CancelDrag(); }
    void Update() override;

    // The drag.
    void OnClick();
    void Lift(MergeBoardSlot& slot);
    void OnDrag();
    void OnClickRelease();
    void CheckDraggable();
    bool CanPlaceMerge() const;
    bool IsTutorialGateOn() const;
    bool IsDraggingFittedPart() const;
    void ClearDraggedProperties();

    // The drop. Whichever of these takes the part ends the drag.
    /// False when the drop was refused in a way that leaves nothing to save.
    bool Drop(MergeBoardSlot* target);
    bool DropOnCarSlot(const MergeBoardSlot& target);
    void ShowCantEquip() const;
    void MoveTo(MergeBoardSlot& cell);
    void OnDiscard();
    void OnMerge(MergeBoardSlot& slot);
    void Celebrate(const MergeItem& merged) const;
    void OnPistonMerge(const MergeItem& piston);
    void OnPlaceMerge();
    void FitPart(MergeBoardSlot& carSlot, bool returnOldPart);
    void FitPiston();
    void ActivatePiston(int level);
    void TakeOff();
    void ModLevelOP();
    void OnUpgradePurchase(const MergeItem& item);
    bool IsDraggedItemReward();

    Ref<MergeItem> draggedItem_;
    Ref<MergeBoardSlot> draggedSlot_;
};

}  // namespace vantorq
