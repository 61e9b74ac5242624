#pragma once

#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class MergeBoardSlot;

/// A car part as the player handles it: on the board, in a car slot or in a reward pop-up.
class MergeItem : public Component {
public:
    /// Its scale in a car slot, and as a reward.
    static constexpr Vec3 kCarSlotScale{1.2f, 1.7f, 1.2f};
    static constexpr float kRewardScale = 0.4f;

    MergeType itemType = MergeType::None;
    int level = 0;
    /// The slot it was last put into.
    Ref<MergeBoardSlot> slot;
    /// The car slot it was lifted from, while it is out of that slot's tree.
    Ref<MergeBoardSlot> currentSlot;
    /// It was won, and waits in the reward pop-up.
    bool isRewardMod = false;
    /// It is caught in a bubble.
    bool isLockMod = false;

    void Init(MergeType type, int itemLevel);
    bool IsPiston() const { return itemType == MergeType::Piston; }

    void SetNew(bool isNew) { ShowTag("NEW", isNew); }
    void SetActiveTag(bool isActive) { ShowTag("ACTIVE", isActive); }
    void SetUIFront(bool isInFront);
    void LockedSetActive(bool active) { isLockMod = active; }

    void SetParent(Node* parent);
    /// Seats the part in its slot, with a pop.
    void ResetTransform(bool exceptRot);
    void PopUp();
    /// Ends a pop or a flight.
    void StopMoving();
    /// What a pop ends on.
    Vec3 RestingScale() const;

private:
    void OnDisable() override;
    void ShowTag(std::string_view text, bool shown);
    bool IsInCarSlot() const;
    Routine Pop();

    float originalScale_ = 1;
    Ref<Node> newTag_;
    RoutineHandle pop_;
};

}  // namespace vantorq
