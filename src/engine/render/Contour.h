#pragma once

#include "engine/render/Bitmap.h"

namespace vantorq {

/// Lays a smooth line, `width` pixels wide, round everything in a picture that is not clear.
void AddContour(Bitmap& picture, float width, Color color);

}  // namespace vantorq
