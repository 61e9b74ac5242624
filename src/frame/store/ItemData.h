#pragma once

#include "frame/shared/MergeType.h"
#include "frame/shared/PurchaseState.h"

namespace vantorq {

/// The catalogue record of one part type at one level.
struct ItemData {
    MergeType type = MergeType::None;
    int level = 0;
    PurchaseState state = PurchaseState::Locked;
    bool isActive = false;

    bool operator==(const ItemData&) const = default;
};

}  // namespace vantorq
