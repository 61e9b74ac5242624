#pragma once

#include "frame/shared/CollectibleType.h"

namespace vantorq {

class Node;

/// A pickup that hovers over its origin, which belongs on the road. Put the choices for a spot under one node with a
/// CollectibleParent.
Node& MakePickup(CollectibleType type);

}  // namespace vantorq
