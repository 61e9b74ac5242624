#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace vantorq {

/// Within 2 px, as a screen laid out again after a resize must look as one opened at that size.
void ExpectNear(Vec2 resized, Vec2 fresh);
/// The same buttons and texts, each in its place and of its size.
void ExpectLooksAlike(const View& resized, const View& fresh);

/// The whole game in a data folder of its own, played through the pointer. A test fails if it logs a warning or an
/// error that it did not expect.
class GameTest : public ::testing::Test {
protected:
    GameTest() { options.launch.dataFolder = folder.Path(); }
    void TearDown() override;

    /// Starts the game and runs until the game scene stands. With a text, that is the store first: `{"fakeLevel": 7}`.
    void Launch(const std::string& preferences = {});
    /// Quits as closing the window does and launches again. Statics live on, unlike in a real restart.
    void Restart() { Launch(); }
    void ExpectProblems(int count) { expectedProblems_ += count; }

    bool Shows(std::string_view words) const { return game->See().Shows(words); }
    bool CanPress(std::string_view button) const { return game->See().CanPress(button); }
    /// Runs until the words are on the screen. False when the time ran out first.
    bool ComesToShow(std::string_view words, float mostSeconds = 10) {
        return game->RunUntil([&] { return Shows(words); }, mostSeconds);
    }

    TempFolder folder;
    /// May be changed before Launch.
    Options options;
    std::unique_ptr<Playtest> game;

private:
    int expectedProblems_ = Log::ProblemCount();
};

}  // namespace vantorq
