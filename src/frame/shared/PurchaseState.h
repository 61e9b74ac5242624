#pragma once

namespace vantorq {

/// The state of a shop car, an item record, a skill node or a booster.
enum class PurchaseState { Owned, Unlocked, Locked };

}  // namespace vantorq
