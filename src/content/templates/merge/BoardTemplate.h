#pragma once

#include "engine/scene/Node.h"

namespace vantorq {

class MergeUI;

/// The board with its cells, the car's slots, the bin, the reward slot and the controller. Fills in the HUD's bin.
Node& MakeMergeBoard(MergeUI& hud);
Node& MakeMergeCamera();
Node& MakeItemPool();

}  // namespace vantorq
