#pragma once

#include "engine/core/Math.h"

namespace vantorq {

class Camera;
class Gpu;

/// A rectangle of the window, in pixels from its bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Drawing that another part of the engine adds to the frame. Each call finds the GL viewport set, premultiplied
/// blending on, and depth writes, face culling and the scissor test off; it leaves them so.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    /// After all else that the camera sees, with the depth test on (the pass may switch it off).
    virtual void DrawInCamera(Gpu& gpu, const Camera& camera, const Mat4& viewProjection) = 0;
    /// After the last camera, with the depth test off.
    virtual void DrawOverlay(Gpu& gpu, const Viewport& viewport) = 0;
};

}  // namespace vantorq
