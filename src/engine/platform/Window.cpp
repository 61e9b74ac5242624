/*
 * Opens an SDL window with an OpenGL ES 3 context and passes its events on to Input. Construction
 * starts SDL, fits the size to the desktop, and opens the window hidden, perhaps twice, before
 * showing it. Each Poll drains SDL's event queue through Handle. FitPicture keeps `picture_` and
 * Screen in step with the window's pixels, and ToScreen relies on that rectangle to place the
 * pointer.
 */
#include "engine/platform/Window.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace vantorq {
namespace {

constexpr float kWidestAspect = 9 / 16.f;
constexpr float kNarrowestAspect = 9 / 21.f;
constexpr int kSmallestWidth = 180, kSmallestHeight = 320;
constexpr int kSmoothingSamples = 4;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Needs a current context. A driver that gives no name is taken for a software one.
    return !name || SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe");
}

bool ShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

/// Shrinks a window that would hang over the desktop's edge, as a portrait one does on most laptops.
glm::ivec2 FitOnDesktop(glm::ivec2 size) {
    constexpr float kShareBesideFrame = 0.92f;
    SDL_Rect desktop{};
    if (ShowsNothing() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    // The tighter side decides, so the shape is kept. A 540 by 1000 window on a 1440 by 750
    // desktop has room 0.75, and with the share for the frame becomes about 372 by 690.
    const float room = std::min(Ratio(desktop.w, size.x), Ratio(desktop.h, size.y));
    return room > 0 && room < 1 ? glm::ivec2(Vec2(size) * room * kShareBesideFrame) : size;
}

}  // namespace

Window::Libraries::Libraries(Mode mode) {
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    // Without a display SDL falls back, unasked, on a driver that shows nothing.
    if (ShowsNothing() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run for a constructor that throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
    if (mode == Mode::OnScreen) SDL_InitSubSystem(SDL_INIT_HAPTIC);  // Most machines have nothing to rumble.
}

Window::Libraries::~Libraries() {
    SDL_Quit();
}

Window::Window(const std::string& title, int width, int height, Mode mode)
    : libraries_(mode), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    const glm::ivec2 size = FitOnDesktop({width, height});
    if (!Open(title, size, 0)) Fail("OpenGL ES 3 is not available");
    // Smoothed edges cost a real GPU next to nothing, but would halve a software driver's frame rate.
    if (!DrawsInSoftware() && !Open(title, size, kSmoothingSamples) && !Open(title, size, 0)) {
        Fail("OpenGL ES 3 is not available");
    }

    SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    // Only a real GPU waits for the display's refresh.
    SDL_GL_SetSwapInterval(DrawsInSoftware() ? 0 : 1);
    SDL_StopTextInput();
    SDL_ShowWindow(window_.get());
    FitPicture();
}

Window::~Window() = default;

bool Window::Open(const std::string& title, glm::ivec2 size, int samples) {
    // The context goes before the window it was made for. Both are made anew because SDL reads the
    // attributes below when it creates them, so smoothing cannot be changed on an open window.
    context_.reset();
    window_.reset();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, kFlags));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    return context_ != nullptr;
}

bool Window::Poll() {
    // Starts or stops SDL's text input only when the wish and the actual state differ.
    if (Input::WantsTextEntry() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::WantsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return !closed_;
}

// SDL reports the first finger on a touch screen as the mouse.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Press(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Release();
            break;
        case SDL_MOUSEMOTION: Input::Move(ToScreen(event.motion.x, event.motion.y)); break;
        // A key held down repeats this event, so it counts as pressed again each time. The name is
        // the one that KeyPressed and KeyHeld look for.
        case SDL_KEYDOWN: Input::PressKey(SDL_GetKeyName(event.key.keysym.sym)); [[fallthrough]];
        case SDL_KEYUP: Input::HoldKey(SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_APP_WILLENTERBACKGROUND: SetHidden(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetHidden(false); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    }
}

void Window::HandleWindowEvent(int what) {
    switch (what) {
        // On a display of another density the same window has more pixels, or fewer.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: FitPicture(); break;
        // The release may never arrive, and the finger must not stay down for ever.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::Release(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetHidden(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: SetHidden(false); break;
    }
}

void Window::SetHidden(bool hidden) {
    // Several events can report the same change, such as minimized and then hidden; `onHidden` is
    // raised once for it.
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    Input::Release();
    onHidden(hidden);
}

void Window::FitPicture() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    // Keeps width / height between 9/21 and 9/16 and centres the rest. A 1920 by 1080 window gets
    // a picture 608 wide, as 1080 * 9/16 = 607.5 rounds up, with 656 pixels on each side. The
    // floor of 1 keeps a collapsed window from giving an empty picture.
    picture_.width = std::max(1, std::min(width, CeilToInt(height * kWidestAspect)));
    picture_.height = std::max(1, std::min(height, CeilToInt(width / kNarrowestAspect)));
    picture_.x = (width - picture_.width) / 2;
    picture_.y = (height - picture_.height) / 2;
    Screen::SetSize({picture_.width, picture_.height});
}

Vec2 Window::ToScreen(int x, int y) const {
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    SDL_GL_GetDrawableSize(window_.get(), &pixelWidth, &pixelHeight);
    // SDL counts window units from the top left; this flips y, scales to pixels and subtracts the
    // picture's corner. In a 400 by 800 window with 800 by 1600 pixels and no bars, (100, 200)
    // becomes (200, 1200).
    return Vec2(x, height - y) * Ratio(pixelHeight, height) - Vec2(picture_.x, picture_.y);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::Finish() {
    glFinish();
}

bool Window::IsPacedAt(int framesPerSecond) const {
    SDL_DisplayMode display{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &display);
    // The spare 1 admits a display reported slightly fast, such as 61 Hz for 60 frames. A failed
    // query leaves the rate at 0, which counts as not paced.
    return SDL_GL_GetSwapInterval() != 0 && display.refresh_rate > 0 && display.refresh_rate <= framesPerSecond + 1;
}

}  // namespace vantorq
