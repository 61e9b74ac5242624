/*
 * Opens the window in the requested size and mode, then adds the UI pass to the renderer.
 */
#include "app/Display.h"

#include "engine/ui/draw/UiPass.h"

namespace vantorq {

Display::Display(const Options& options, Window::Mode mode) : window_(kGameTitle, options.width, options.height, mode) {
    renderer_.AddPass(MakeUiPass());
}

}  // namespace vantorq
