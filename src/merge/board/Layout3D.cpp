/*
 * Spaces the visible car slots evenly along x every frame, leaving their y and z as they are.
 */
#include "merge/board/Layout3D.h"

#include "merge/board/InventorySlot.h"

namespace vantorq {

void Layout3D::Awake() {
    for (InventorySlot* slot : node().GetAllInChildren<InventorySlot>()) slots_.emplace_back(slot);
}

void Layout3D::Update() {
    const auto count = std::ranges::count_if(slots_, [](const auto& slot) { return slot->visibility; });
    // Half the total span to the left: three visible slots at distance 1 run from -1 to 1, two
    // from -0.5 to 0.5.
    float x = -distanceX * static_cast<float>(count - 1) * 0.5f;
    for (const auto& slot : slots_) {
        if (!slot->visibility || !slot->node().IsActiveInHierarchy()) continue;
        const Vec3 position = slot->node().LocalPosition();
        slot->node().SetLocalPosition({x, position.y, position.z});
        x += distanceX;
    }
}

}  // namespace vantorq
