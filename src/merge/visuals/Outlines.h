#pragma once

#include "engine/core/Color.h"

namespace vantorq {

class MergeItem;
class Node;

struct OutlineStyle {
    Color color;
    float width = 0;
    bool enabled = false;
};

/// The outlines that tell what a drop would do.
namespace Outlines {

inline constexpr OutlineStyle kNone{kClear};
inline constexpr OutlineStyle kHeld{kWhite, 5, true};
inline constexpr OutlineStyle kAccepted{kGreen, 5, true};
inline constexpr OutlineStyle kRefused{kRed, 2, true};
/// A part that the held one would merge with.
inline constexpr OutlineStyle kTwin{kGreen, 2.5f, true};
/// The car, when the held part is better than its own.
inline constexpr OutlineStyle kWillingCar{kGreen, 7, true};

/// Gives the node an outline first, if it needs one.
void Set(Node& node, OutlineStyle style);
/// Only a part that belongs to a cell is outlined.
void SetItemOutline(const MergeItem& item, OutlineStyle style);
void SetPlayerCarOutline(OutlineStyle style);

}  // namespace Outlines

}  // namespace vantorq
