#pragma once

#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoardSlot.h"

namespace vantorq {

/// The car's slot for tires.
inline MergeBoardSlot& TireSlot() {
    return *InventoryManager::instance->GetSlot(MergeType::Tires);
}

/// Without them the car neither rolls nor races. Tires that this game cannot make still count: the car wears them.
inline bool HasTires() {
    return !TireSlot().IsFree();
}

}  // namespace vantorq
