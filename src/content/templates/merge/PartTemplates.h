#pragma once

#include "engine/scene/Node.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

/// A part or a piston as it lies on the board: its picture, its level and its "NEW" tag.
Node& MakeBoardPart(MergeType type, int level);
Node& MakeNewItemEffect();
/// The name of the icon that stands for a kind of part.
std::string_view PartIcon(MergeType type);

}  // namespace vantorq
