/*
 * Feeds part totals to the difficulty rating and reads the word on its button, then checks that a
 * forced rating eases the rivals and outlasts a new calculation.
 */
#include "engine/ui/Label.h"
#include "frame/data/Data.h"
#include "race/RaceTest.h"
#include "race/ai/AIManager.h"

namespace vantorq {
namespace {

using RaceDifficultyTest = RaceTest;

TEST_F(RaceDifficultyTest, TheRatingFollowsThePartsAddedSinceTheLastLevel) {
    LaunchLevel(6);
    Data::playerData.ModifyPlayerLevelData(5, 1, 10, false);
    RaceDifficultyManager& rating = *RaceDifficultyManager::instance;

    const struct {
        int required, total;
        const char* word;
    } cases[] = {{20, 5, "INSANE"}, {20, 15, "HARD"},   {20, 19, "FAIR"},  {20, 20, "EASY"},
                 {10, 11, "EASY"},  {300, 191, "FAIR"}, {300, 192, "EASY"}};
    // A total of 192 rates EASY even where 300 are required, while 191 does not.
    for (const auto& [required, total, word] : cases) {
        rating.requiredCount = required;
        rating.CalculateDifficulty(total);
        EXPECT_EQ(rating.buttonText->Text(), word) << total << " of " << required;
    }

    // The last case above rated EASY, so this is the rivals' strength in an easy race.
    const float easyRivals = AIManager::instance->difficulty;
    rating.ForceDifficulty(GameDifficulty::ExtraEasy);
    rating.CalculateDifficulty(0);
    EXPECT_EQ(rating.difficulty, GameDifficulty::ExtraEasy);
    EXPECT_LT(AIManager::instance->difficulty, easyRivals);
}

}  // namespace

}  // namespace vantorq
