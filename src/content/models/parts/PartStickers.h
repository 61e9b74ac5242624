#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "frame/shared/MergeType.h"

// Loose parts are shown as pictures of their models: smooth and inked on any driver, at two triangles each.
namespace vantorq {

/// In pixels, and in canvas units on the board.
inline constexpr Vec2 kStickerSize{232, 176};

/// A part or piston with a dark line round it.
Sprite PartSticker(MergeType type, int level);
/// Its outline, a little larger and filled with white.
Sprite PartSilhouette(MergeType type, int level);

}  // namespace vantorq
