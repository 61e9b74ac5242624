#pragma once

#include "engine/render/pictures/Bitmap.h"

namespace vantorq {

/// Lays a smooth line, `width` pixels wide, round everything in a picture that is not clear.
void AddContour(Bitmap& picture, float width, Color color);

}  // namespace vantorq
