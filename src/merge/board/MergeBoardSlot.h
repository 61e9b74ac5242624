#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class AdStatus;
class LockModUI;
class MergeItem;
class MeshRenderer;

/// A place for one part: a board cell, one of the car's slots, or the slot of the reward pop-up.
/// Its node's name is its key in the save, for good.
class MergeBoardSlot : public Component {
public:
    Ref<MergeItem> assignedMergeItem;
    /// The part that a piston covers during a challenge.
    Ref<MergeItem> oldItem;
    /// A press may lift its part.
    bool allowDrag = true;
    /// Some board cell holds a part of this one's level.
    bool readyToMerge = false;

    /// Lights up under a dragged part; may be left out.
    Ref<MeshRenderer> highlight;

    // What a bubble in this cell is dressed with.
    Ref<LockModUI> lockModUI;
    Ref<Node> chainParticle;
    Ref<AdStatus> adStatus;

    const std::string& SlotID() const { return node().Name(); }
    /// Holds no part, though it may still stand for one that cannot be made (see KeptLevel).
    bool IsAvailable() const { return !assignedMergeItem; }
    /// Holds no part and stands for none: a part may be put here.
    bool IsFree() const { return IsAvailable() && keptLevel_ == 0; }
    /// The level of the saved part that the slot stands for because this game cannot make it; 0 when none. Such a
    /// slot looks empty, takes no other part and goes on saving that part, so a game that has it gets it back.
    int KeptLevel() const { return keptLevel_; }
    /// The kind of that part, while KeptLevel is not 0.
    MergeType KeptType() const { return keptType_; }
    /// Stands for that part from now on. Putting a part other than a piston here ends it.
    void KeepPart(MergeType type, int level);
    /// One of the car's slots.
    bool IsSingleSlot() const;
    bool HoldsBubble() const;

    /// In place of any part it holds, which a piston only covers. With `draggedSlot` the part flies in from there.
    void AssignMergeItem(MergeItem& mergeItem, const MergeBoardSlot* draggedSlot = nullptr);
    /// Hands the part back to the pool; a bubble shrinks away first.
    void ClearSlot();
    /// Empties the slot and hands its part over to the caller.
    MergeItem& TakeMergeItem();
    void OldItemActiveOP();

    void SaveOP();
    void SpawnOP();

    /// Catches the part in a bubble, or frees it.
    void SetModLockActive(bool active);
    void LockModPopUpEffect();
    void ChainParticleController();

    void SetHighlight(Color color);
    void SetVisibility(bool active, bool allIn);
    void ReadyToMergeControl();
    void MergeItemLayerChanger();

private:
    void Awake() override { defaultScale_ = node().Scale(); }

    void FlyIn(MergeItem& item, Vec3 from);
    void RefreshIcon();
    void DressBubble(MergeItem& item);
    void UndressBubble();
    void EndBubble(MergeItem& item);

    Vec3 defaultScale_{1};
    MergeType keptType_ = MergeType::None;
    int keptLevel_ = 0;
};

}  // namespace vantorq
