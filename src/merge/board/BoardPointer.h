#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace vantorq {

class MergeBoardSlot;

/// What lies under the pointer on the merge screen.
namespace BoardPointer {

/// With `alsoByMainCamera`, the main camera is asked when the board's own sees nothing there.
MergeBoardSlot* Slot(bool alsoByMainCamera);
/// Off the board and the car slots, where a drop is a drop on the car.
bool IsOverCar();
bool IsOverBin();
/// On neither the board nor the bin: where a tap fills the fever tank.
bool IsOverRoad();
/// Where a dragged part would be.
std::optional<Vec3> DragPoint();

}  // namespace BoardPointer

}  // namespace vantorq
