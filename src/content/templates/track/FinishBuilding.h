#pragma once

#include "engine/core/Color.h"

namespace vantorq {

class Node;

/// A wall of toy houses across the road that the player's car smashes through. It belongs in a row of the bonus zone,
/// after the row's floor.
Node& MakeFinishBuilding(Color color);

}  // namespace vantorq
