#pragma once

#include "frame/effects/FX.h"

namespace vantorq {

class Node;

/// A pooled particle effect, which plays whenever it is switched on.
Node& MakeEffect(FX fx);

}  // namespace vantorq
