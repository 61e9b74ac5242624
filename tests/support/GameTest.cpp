#include "support/GameTest.h"

#include <fstream>

namespace vantorq {

void GameTest::Launch(const std::string& preferences) {
    constexpr float kLongestLoad = 5;
    constexpr float kLoadingScreenFade = 0.6f;

    game.reset();
    if (!preferences.empty()) std::ofstream(folder.Path() / "preferences.json") << preferences;
    game = std::make_unique<Playtest>(options);
    if (options.launch.developerTools) return game->Frame();  // The tuning editor waits to be left.
    ASSERT_TRUE(game->RunUntil([] { return View::CurrentPhase() != View::Phase::None; }, kLongestLoad));
    game->Run(kLoadingScreenFade);
}

void GameTest::TearDown() {
    game.reset();
    EXPECT_EQ(Log::ProblemCount(), expectedProblems_) << "see the log above";
}

}  // namespace vantorq
