#pragma once

#include "app/Options.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace vantorq {

/// A window with the renderer that fills it. Throws std::runtime_error when it cannot be had.
class Display {
public:
    Display(const Options& options, Window::Mode mode);

    FrameStats Draw() { return renderer_.Draw(window_.Picture()); }
    Window& GetWindow() { return window_; }
    Renderer& GetRenderer() { return renderer_; }

private:
    Window window_;
    Renderer renderer_;
};

}  // namespace vantorq
