#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class MergeBoardSlot;
class MeshRenderer;

/// Makes the MergeBoardSlot on its node the car's slot for one kind of part. The slot exists once that kind is
/// unlocked, and is seen once the player may take such a part off again.
class InventorySlot : public Component {
public:
    MergeType type = MergeType::None;
    Ref<MeshRenderer> renderer;
    /// While it holds a part.
    Material activeMaterial;
    /// While it holds none.
    Material defaultMaterial;
    Ref<Node> icon;
    Vec3 defaultScale{1};
    bool visibility = false;

    MergeBoardSlot& Slot() const;
    void UnlockControl();
    void IconController();
    /// Poses the part that is being lifted out.
    void ResetTransformProps();

private:
    void Start() override;
    void SlotControl();
    void Visibility(bool active);
};

}  // namespace vantorq
