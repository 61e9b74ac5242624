#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class InventorySlot;

/// Lines up the car slots that are in view, centred on this node.
class Layout3D : public Component {
public:
    float distanceX = 1;

private:
    void Awake() override;
    void Update() override;

    std::vector<Ref<InventorySlot>> slots_;
};

}  // namespace vantorq
