/*
 * Runs the game in a window until Poll() returns false. Each pass measures the time, runs and
 * draws a frame, updates the sound and presents the picture; a hidden window is merely polled.
 */
#include <cstdlib>
#include <stdexcept>

#include "app/Display.h"
#include "app/FrameClock.h"
#include "app/Game.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "frame/GameSession.h"

namespace vantorq {
namespace {

constexpr int kPollsPerSecondWhileHidden = 10;

void Play(const Options& options) {
    Display display(options, Window::Mode::OnScreen);
    Window& window = display.GetWindow();
    AudioDevice audio(AudioDevice::Output::Speakers);
    // Declared last, so it is destroyed first, while the window and the audio device still exist.
    Game game(options);
    window.onHidden.Add(game.Session(), [&](bool hidden) {
        game.SetInBackground(hidden);
        audio.SetPaused(hidden);
    });

    for (FrameClock clock; window.Poll();) {
        // Taken even while hidden, so that the time away is used up poll by poll and the first
        // visible frame does not get all of it at once.
        const float seconds = clock.Tick();
        if (window.IsHidden()) {
            clock.WaitForNextFrame(kPollsPerSecondWhileHidden);
            continue;
        }
        game.RunFrame(seconds, [&] { display.Draw(); });
        audio.Update();
        window.Present();
        if (const int rate = Time::TargetFrameRate(); rate > 0 && !window.IsPacedAt(rate)) clock.WaitForNextFrame(rate);
    }
}

}  // namespace
}  // namespace vantorq

int main(int argc, char** argv) {
    using namespace vantorq;
    try {
        Play(ParseOptions(Program::Game, argc, argv));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
