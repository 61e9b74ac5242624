#pragma once

#include "frame/shared/MergeType.h"
#include "frame/shared/PurchaseState.h"

namespace vantorq {

/// One entry of the part catalogue.
struct ItemData {
    ItemData(MergeType type, int level, PurchaseState state, bool isActive)
        : type(type), state(state), isActive(isActive), level(level) {}

    MergeType type;
    PurchaseState state;
    bool isActive;
    int level;
};

}  // namespace vantorq
