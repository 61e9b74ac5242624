#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "app/Options.h"
#include "engine/render/RenderPass.h"
#include "playtest/View.h"

namespace vantorq {

class Display;
class Game;

/// What a command throws when it cannot be done; the game goes on.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game without a window, on a clock of its own, played through pointer and keys.
/// Points are window pixels from the top left. Time passes only inside these calls.
class Playtest {
public:
    explicit Playtest(const Options& options);
    ~Playtest();

    void Frame();
    /// Unscaled seconds.
    void Run(float seconds);
    /// Runs until `done` holds, looking ten times a second. False when the time ran out first.
    bool RunUntil(const std::function<bool()>& done, float mostSeconds);

    // One event and then one frame each.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Type(std::string text);
    void Key(std::string name);

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// Taps the button of that name; throws when a press would not reach it.
    void Click(std::string_view button);
    /// Waits until the button can be pressed, then taps it; throws when the time runs out.
    void ClickWhenReady(std::string_view button, float mostSeconds = 20);
    void ShiftClock(double seconds) { clockShift_ += seconds; }
    /// As resizing the window does.
    void Resize(int width, int height);

    View See() const { return View::Take(); }
    /// The store as one line of JSON.
    std::string Preferences() const;
    /// Draws the present frame, opening an unseen window for it at the first call.
    FrameStats Draw();
    FrameStats Shoot(const std::filesystem::path& png);

    /// Unscaled, since the start.
    double Seconds() const { return static_cast<double>(frames_) / options_.framesPerSecond; }
    float FrameSeconds() const { return 1.f / options_.framesPerSecond; }
    uint64_t Seed() const { return options_.seed; }

    /// When set, runs each frame in place of Frame: it is handed the frame's work, to time it or to draw after it.
    std::function<void(const std::function<void()>&)> aroundFrame;

private:
    Options options_;
    uint64_t frames_ = 0;
    double clockShift_ = 0;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Game> game_;
};

}  // namespace vantorq
