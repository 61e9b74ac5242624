#pragma once

#include "engine/core/Math.h"

namespace vantorq {

/// The picture that the game draws: the window without its letterbox.
class Screen {
public:
    /// In pixels.
    static Vec2 Size() { return size_; }
    static float Width() { return size_.x; }
    static float Height() { return size_.y; }
    static void SetSize(Vec2 size) { size_ = size; }

private:
    static inline Vec2 size_{540, 960};
};

}  // namespace vantorq
