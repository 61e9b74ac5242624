#include "engine/core/EnumNames.h"
#include "frame/flow/Main.h"
#include "frame/shared/TimeManager.h"
#include "playtest/players/LanePicker.h"
#include "playtest/players/RaceDriver.h"
#include "race/RaceTest.h"
#include "race/drift/DriftController.h"
#include "race/flow/RankManager.h"
#include "race/powerups/FlightController.h"
#include "track/road/Chunk.h"
#include "track/road/ChunkGenerator.h"

namespace vantorq {
namespace {

class DriftTest : public RaceTest {
protected:
    /// The road's own measure, whatever the car: each piece counts once, and once more for every piece after it.
    static float RoadMeasure() {
        float soFar = 0, measure = 0;
        for (const Ref<Chunk>& piece : ChunkGenerator::instance->RoadChunks()) {
            soFar += static_cast<float>(piece->length);
            measure += soFar;
        }
        return measure;
    }

    /// A drift race of that level on the start line, at the speed of that catalogue car with that total part level.
    /// Fails when the race does not stand at that rating.
    [[nodiscard]] ::testing::AssertionResult LineUpDrift(int level, int carId, int partLevels,
                                                         GameDifficulty rating = GameDifficulty::Easy) {
        LaunchLevel(level);
        Tune(carId, partLevels);
        if (rating == GameDifficulty::Easy) {
            LineUp(RaceMode::Drift);
        } else {
            Rate(rating);
            StartRace(RaceMode::Drift);
        }
        const GameDifficulty rated = RaceDifficultyManager::instance->difficulty;
        if (rated == rating) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "rated " << EnumName(rated) << " for " << EnumName(rating);
    }

    /// Extra easy as the car offer forces it; the harder ratings by the parts fitted since the last level.
    static void Rate(GameDifficulty rating) {
        RaceDifficultyManager& manager = *RaceDifficultyManager::instance;
        if (rating == GameDifficulty::ExtraEasy) {
            manager.ForceDifficulty(rating);
        } else {
            constexpr int kAsked = 4;
            constexpr int kFittedFor[] = {0, 2, 3};
            manager.requiredCount = kAsked;
            manager.CalculateDifficulty(kFittedFor[static_cast<size_t>(rating)]);
        }
    }

    /// Keeps the finger where it came down, which scores only while the car happens to be at an angle to the road.
    int HoldStillToTheFinish() {
        HoldToStart();
        EXPECT_TRUE(game->RunUntil([] { return Main::instance->isLevelCompleted; }, 90));
        return RankManager::instance->GetPlayerRank();
    }
};

TEST_F(DriftTest, TimeAndScoreDoNotDependOnTheFrameRate) {
    std::vector<std::pair<float, float>> results;
    for (int framesPerSecond : {60, 30, 120}) {
        options.framesPerSecond = framesPerSecond;
        LaunchLevel();
        LineUp(RaceMode::Drift, false);
        const float seconds = RaceDriver(*game).Drive().seconds;
        results.emplace_back(seconds, DriftController::instance->score);
    }
    for (const auto& [seconds, score] : results) {
        EXPECT_NEAR(seconds / results[0].first, 1, 0.04f);
        EXPECT_NEAR(score / results[0].second, 1, 0.15f);
    }
}

// Points come by the second, and a faster car is sooner at the end of the road.
TEST_F(DriftTest, AFasterCarWinsAsASlowerOneDoes) {
    const struct { int carId, partLevels; } builds[] = {{1, 0}, {20, 80}, {50, 192}};
    for (const auto& [carId, partLevels] : builds) {
        ASSERT_TRUE(LineUpDrift(15, carId, partLevels));
        const RaceReport race = RaceDriver(*game).Drive();
        EXPECT_EQ(race.rank, 1) << carId << " with " << partLevels << " in " << race.seconds << " s";
    }
}

// Extra easy, given with the better car of the car offer, fills the bar more slowly than easy.
TEST_F(DriftTest, ACarefulDriveWinsAtExtraEasyInASlowCarAndAFastOne) {
    const struct { int carId, partLevels; } builds[] = {{10, 60}, {20, 80}, {30, 100}, {50, 192}};
    for (const int level : {15, 23}) {
        for (const auto& [carId, partLevels] : builds) {
            ASSERT_TRUE(LineUpDrift(level, carId, partLevels, GameDifficulty::ExtraEasy));
            const RaceReport race = RaceDriver(*game).Drive();
            EXPECT_EQ(race.rank, 1) << carId << " with " << partLevels << " at level " << level;
        }
    }
}

TEST_F(DriftTest, ACarThatCanReachTheGoalIsAskedForAllOfIt) {
    const struct { int carId, partLevels; } builds[] = {{1, 0}, {1, 48}, {20, 40}};
    for (const auto& [carId, partLevels] : builds) {
        ASSERT_TRUE(LineUpDrift(15, carId, partLevels));
        EXPECT_FLOAT_EQ(DriftManager::instance->maxLength, RoadMeasure()) << carId << " with " << partLevels;
    }
}

// A fast car's goal is lowered, but only as far as a careful drive needs.
TEST_F(DriftTest, AFingerHeldStillDoesNotWinInAFastCar) {
    const struct {
        int level;
        GameDifficulty rating;
    } races[] = {{5, GameDifficulty::Easy},
                 {9, GameDifficulty::Easy},
                 {15, GameDifficulty::Easy},
                 {23, GameDifficulty::ExtraEasy}};
    for (const auto& [level, rating] : races) {
        ASSERT_TRUE(LineUpDrift(level, 50, 192, rating));
        ASSERT_LT(DriftManager::instance->maxLength, RoadMeasure()) << level;
        EXPECT_GT(HoldStillToTheFinish(), 1) << "level " << level;
    }
}

// Cars whose goal is lowered even at easy. Extra easy fills the bar more slowly and asks them for less still; the
// harder ratings, though their bars fill more slowly too, ask what easy asks.
TEST_F(DriftTest, TheHarderRatingsKeepTheGoalOfAnEasyRace) {
    const struct { int carId, partLevels; } builds[] = {{20, 80}, {30, 100}, {50, 192}};
    for (const auto& [carId, partLevels] : builds) {
        ASSERT_TRUE(LineUpDrift(15, carId, partLevels));
        const float easyGoal = DriftManager::instance->maxLength;
        ASSERT_LT(easyGoal, RoadMeasure()) << carId << " with " << partLevels;
        ASSERT_TRUE(LineUpDrift(15, carId, partLevels, GameDifficulty::ExtraEasy));
        EXPECT_LT(DriftManager::instance->maxLength, easyGoal) << carId << " with " << partLevels << " at extra easy";
        for (const GameDifficulty rating : {GameDifficulty::Fair, GameDifficulty::Hard, GameDifficulty::VeryHard}) {
            ASSERT_TRUE(LineUpDrift(15, carId, partLevels, rating));
            EXPECT_FLOAT_EQ(DriftManager::instance->maxLength, easyGoal)
                << carId << " with " << partLevels << " rated " << EnumName(rating);
        }
    }
}

TEST_F(DriftTest, APauseEarnsNeitherPointsNorSpeed) {
    LaunchLevel();
    LineUp(RaceMode::Drift);
    HoldToStart();
    game->Run(2);
    game->Move(Grip() + Vec2(60, 0));
    game->Run(0.4f);
    TimeManager::SetScale(0);
    game->Frame();
    const int score = DriftController::instance->score;
    const float speed = Car().Speed();
    ASSERT_GT(score, 0);

    game->Run(3);
    EXPECT_EQ(DriftController::instance->score, score);
    TimeManager::SetScale(1);
    game->Run(0.05f);
    EXPECT_NEAR(Car().Speed(), speed, 2);
}

TEST_F(DriftTest, AFlightFollowsTheRoadAtItsUsualSpeed) {
    LaunchLevel();
    LineUp(RaceMode::Drift);
    ClearTheRoad();
    HoldToStart();
    game->Run(2);
    FlightController::instance->SetFlight(true);
    game->Run(3.8f);
    EXPECT_NEAR(Car().Speed(), 90, 10);
    EXPECT_LT(std::abs(LanePicker(Car()).Offset()), 8);
}

}  // namespace

}  // namespace vantorq
