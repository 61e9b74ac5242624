#pragma once

#include <fmt/core.h>

#include "frame/store/PreferenceManager.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RaceManager.h"
#include "support/GameTest.h"

namespace vantorq {

/// The whole game, for a player who has seen every introduction.
class ScreensTest : public GameTest {
protected:
    /// `keys` go into the store as well: `"NosCount": 0`.
    void LaunchAt(int level, std::string_view keys = R"("NosCount": 1)") {
        Launch(fmt::format(R"({{"fakeLevel": {}, "tutorialPlayed_fever": 1, "tutorialPlayed_drag": 1, {}}})", level,
                           keys));
    }

    void GoToStartLine() {
        game->ClickWhenReady("race");
        game->ClickWhenReady("race-regular");
        ASSERT_TRUE(game->RunUntil([] { return RaceManager::instance->raceReady; }, 10));
        game->Run(0.5f);
    }

    /// Leaves the finger lifted.
    void StartRace() {
        GoToStartLine();
        game->Tap(kOpenRoad);
        game->Run(0.5f);
        ASSERT_TRUE(RaceManager::instance->hasRaceStarted);
    }

    /// As crossing the line in the present place would.
    void Finish() {
        Main::EnterEndScene(kForward);
        game->Run(0.4f);
    }

    static constexpr Vec2 kOpenRoad{270, 650};
};

}  // namespace vantorq
