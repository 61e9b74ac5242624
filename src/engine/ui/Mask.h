#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Cuts the UI at and below its node to the node's rectangle, for the eye and for the pointer.
class Mask : public Component {};

}  // namespace vantorq
