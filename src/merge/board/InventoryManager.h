#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class InventorySlot;
class MergeBoardSlot;

/// The car's four slots, one for each kind of part.
class InventoryManager : public Component {
public:
    static inline Ref<InventoryManager> instance;

    std::vector<Ref<InventorySlot>> slots;

    /// Null for a kind that has no slot.
    MergeBoardSlot* GetSlot(MergeType type) const;
    void SlotsUnlockUpdate();
    /// Type None means every unlocked kind.
    void SetVisibility(bool visible, MergeType type);
    void SetColliderEnabled(MergeType type, bool active, bool allIn);
    /// Whether the fitted part can be dragged off the car.
    void SetAllow(MergeType type, bool active, bool allIn);
    void ReadyToMergeControl();
    /// Takes the slots' colliders away for good.
    void SetTouchable();

private:
    void Awake() override;
};

}  // namespace vantorq
