#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/RenderPass.h"

struct SDL_Window;
union SDL_Event;

namespace vantorq {

/// A portrait window with a current OpenGL ES 3 context. It feeds the mouse, the first finger and the keys to Input.
class Window {
public:
    enum class Mode { OnScreen, Offscreen };

    /// Throws std::runtime_error, with one clear line, when there is no display or no GL.
    Window(const std::string& title, int width, int height, Mode mode);
    ~Window();

    /// Takes in what has happened since the last call. False once the player has closed the window.
    bool Poll();
    /// Shows what was drawn.
    void Present();
    /// Waits until the GPU has done all that was asked of it, for measuring.
    void Finish();
    /// The part of the window that the game fills.
    Viewport Picture() const { return picture_; }
    bool IsHidden() const { return hidden_; }
    /// True when Present keeps time with a display of about that rate.
    bool IsPacedAt(int framesPerSecond) const;

    /// Raised with true on going to the background, with false on coming back.
    Event<bool> onHidden;

private:
    struct Libraries {
        explicit Libraries(Mode mode);
        ~Libraries();
    };

    bool Open(const std::string& title, glm::ivec2 size, int samples);
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int what);
    void SetHidden(bool hidden);
    void FitPicture();
    Vec2 ToScreen(int x, int y) const;

    Libraries libraries_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    Viewport picture_;
    bool hidden_ = false;
    bool closed_ = false;
};

}  // namespace vantorq
