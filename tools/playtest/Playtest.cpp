#include "playtest/Playtest.h"

#include <fmt/core.h>

#include "app/Display.h"
#include "app/Game.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WallClock.h"
#include "frame/GameSession.h"

namespace vantorq {
namespace {

using namespace std::chrono_literals;

/// Every run begins at the same moment, so that it answers the same on any day.
constexpr WallClock::Moment kFirstMoment = std::chrono::local_days(2025y / 6 / 1) + 12h;
constexpr float kDragSeconds = 0.3f;
constexpr float kLookInterval = 0.1f;

}  // namespace

Playtest::Playtest(const Options& options) : options_(options) {
    Screen::SetSize({options.width, options.height});
    WallClock::SetSource([this] {
        return kFirstMoment +
               std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(Seconds() + clockShift_));
    });
    game_ = std::make_unique<Game>(options);
}

Playtest::~Playtest() {
    game_.reset();
    WallClock::SetSource({});
}

void Playtest::Frame() {
    ++frames_;
    if (!aroundFrame) return game_->RunFrame(FrameSeconds());
    aroundFrame([this] { game_->RunFrame(FrameSeconds()); });
}

void Playtest::Run(float seconds) {
    for (int left = RoundToInt(seconds * options_.framesPerSecond); left > 0; --left) Frame();
}

bool Playtest::RunUntil(const std::function<bool()>& done, float mostSeconds) {
    for (const double deadline = Seconds() + mostSeconds; !done(); Run(kLookInterval)) {
        if (Seconds() >= deadline) return false;
    }
    return true;
}

void Playtest::Press(Vec2 point) {
    Input::Press(FlipY(point));
    Frame();
}

void Playtest::Move(Vec2 point) {
    Input::Move(FlipY(point));
    Frame();
}

void Playtest::Release() {
    Input::Release();
    Frame();
}

void Playtest::Type(std::string text) {
    Input::Type(std::move(text));
    Frame();
}

void Playtest::Key(std::string name) {
    Input::PressKey(std::move(name));
    Frame();
}

void Playtest::Tap(Vec2 point) {
    Press(point);
    Frame();
    Release();
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    Press(from);
    const int moves = CeilToInt(kDragSeconds * options_.framesPerSecond);
    for (int move = 1; move <= moves; ++move) Move(Lerp(from, to, Ratio(move, moves)));
    Release();
}

void Playtest::Click(std::string_view button) {
    const View view = See();
    if (!view.FindButton(button)) throw PlayError(fmt::format("no button \"{}\" is within reach", button));
    Tap(view.FindButton(button)->at);
}

void Playtest::ClickWhenReady(std::string_view button, float mostSeconds) {
    // A button that is still sliding in would be gone from under the finger by the release.
    std::optional<Vec2> lastSeenAt;
    const auto isAtRest = [&] {
        const View view = See();
        const auto at = view.CanPress(button) ? std::optional(view.FindButton(button)->at) : std::nullopt;
        const auto before = std::exchange(lastSeenAt, at);
        return at && before && Distance(*at, *before) < view.FindButton(button)->size.y / 4;
    };
    if (!RunUntil(isAtRest, mostSeconds)) throw PlayError(fmt::format("the button \"{}\" did not come", button));
    Tap(*lastSeenAt);
}

void Playtest::Resize(int width, int height) {
    display_.reset();
    options_.width = width;
    options_.height = height;
    Screen::SetSize({width, height});
    Frame();
}

std::string Playtest::Preferences() const {
    return game_->Session().PreferencesJson();
}

FrameStats Playtest::Draw() {
    if (!display_) {
        display_ = std::make_unique<Display>(options_, Window::Mode::Offscreen);
        Screen::SetSize({options_.width, options_.height});
    }
    const FrameStats stats = display_->GetRenderer().Draw({0, 0, options_.width, options_.height});
    display_->GetWindow().Finish();
    return stats;
}

FrameStats Playtest::Shoot(const std::filesystem::path& png) {
    const FrameStats stats = Draw();
    if (!display_->GetRenderer().SavePng(png)) throw PlayError("cannot write " + png.string());
    return stats;
}

}  // namespace vantorq
