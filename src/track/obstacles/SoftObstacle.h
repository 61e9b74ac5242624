#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// Marks a thing that cars brush aside.
class SoftObstacle : public Component {};

}  // namespace vantorq
