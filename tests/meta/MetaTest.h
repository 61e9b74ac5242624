#pragma once

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "frame/store/PreferenceManager.h"
#include "support/GameTest.h"

namespace vantorq {

/// The merge screen of a player who is past the guides and has tires on the car.
class MetaTest : public GameTest {
protected:
    /// Nothing is introduced or offered at its start.
    static constexpr int kQuietLevel = 15;
    static constexpr double kHour = 3600;

    /// `more` is further members of the store, such as `"SkillPoint": 2`.
    void LaunchAt(int level, std::string_view more = R"("Diamond": 1)") {
        Launch(fmt::format(R"({{"fakeLevel": {0}, "GarageLevelIsPlayed{0}": 1, "tutorialPlayed_fever": 1,
            "nosTutorialPlayed": 1, "ModRewardTutorialPlayed": 1, "Tires_level": 2, "PlayerTires": 2,
            "CarSlotTires": 1, "CarSlotTiresMod": "Tires", "CarSlotTiresLevel": 2, {1}}})",
                           level, more));
    }

    /// Asks for a video with that button and sits through it.
    void WatchVideo(std::string_view button) {
        game->ClickWhenReady(button);
        game->Run(0.5f);
        ASSERT_TRUE(game->RunUntil([] { return Time::Scale() == 1; }, 10));
    }

    /// The game runs, and the board and the race button are there to be used.
    void ExpectMergeScreenIsFree() {
        const View view = game->See();
        EXPECT_EQ(view.timeScale, 1);
        EXPECT_TRUE(view.FindSlot("Cell00"));
        EXPECT_TRUE(view.CanPress("race"));
    }
};

}  // namespace vantorq
