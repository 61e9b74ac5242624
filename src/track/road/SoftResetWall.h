#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Marks a reset trigger that is switched off on pieces outside the race road.
class SoftResetWall : public Component {};

}  // namespace vantorq
