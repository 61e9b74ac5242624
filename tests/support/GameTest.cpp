/*
 * Starts and ends the game for each test and compares two views of it, one resized and one opened
 * at that size.
 */
#include "support/GameTest.h"

#include <fstream>

namespace vantorq {

void ExpectNear(Vec2 resized, Vec2 fresh) {
    EXPECT_LT(Distance(resized, fresh), 2);
}

void ExpectLooksAlike(const View& resized, const View& fresh) {
    // The loop indexes both lists by the length of one, so differing lengths have to stop here.
    ASSERT_EQ(resized.buttons.size(), fresh.buttons.size());
    for (size_t i = 0; i < fresh.buttons.size(); ++i) {
        EXPECT_EQ(resized.buttons[i].name, fresh.buttons[i].name);
        ExpectNear(resized.buttons[i].at, fresh.buttons[i].at);
        ExpectNear(resized.buttons[i].size, fresh.buttons[i].size);
    }
    ASSERT_EQ(resized.texts.size(), fresh.texts.size());
    for (size_t i = 0; i < fresh.texts.size(); ++i) {
        EXPECT_EQ(resized.texts[i].text, fresh.texts[i].text);
        ExpectNear(resized.texts[i].at, fresh.texts[i].at);
    }
}

void GameTest::Launch(const std::string& preferences) {
    constexpr float kLongestLoad = 5;
    constexpr float kLoadingScreenFade = 0.6f;

    // The old game goes first, so that nothing it saves while closing can replace the store
    // written next.
    game.reset();
    // Without a text the file stays as it is, which is what lets Restart continue from it.
    if (!preferences.empty()) std::ofstream(folder.Path() / "preferences.json") << preferences;
    game = std::make_unique<Playtest>(options);
    if (options.launch.developerTools) return game->Frame();  // The tuning editor waits to be left.
    ASSERT_TRUE(game->RunUntil([] { return View::CurrentPhase() != View::Phase::None; }, kLongestLoad));
    game->Run(kLoadingScreenFade);
}

void GameTest::TearDown() {
    // Closing comes before the count, so problems logged on the way out fail the test too.
    game.reset();
    EXPECT_EQ(Log::ProblemCount(), expectedProblems_) << "see the log above";
}

}  // namespace vantorq
