/*
 * Checks how a level number turns into a chapter, a road, a difficulty and a weather, and whether
 * the level designs keep their rules. The LevelTest cases launch the game at a level and question
 * its managers. The WeatherTest and LevelDesignTest cases need no running game: they call the
 * functions directly or walk through all chapters. Level numbers start at 1 and the indices from
 * 0, and the numbers wrap around even at zero and below.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "content/models/worlds/Road.h"
#include "content/models/worlds/World.h"
#include "content/templates/track/Features.h"
#include "content/templates/track/LevelDesign.h"
#include "engine/platform/Assets.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/spline/SplineMesh.h"
#include "frame/store/PreferenceManager.h"
#include "track/TrackTest.h"
#include "track/level/TrackChunkManager.h"
#include "track/weather/WeatherManager.h"

namespace vantorq {
namespace {

using LevelTest = TrackTest;

TEST_F(LevelTest, LevelsFallIntoChaptersOfFour) {
    const struct {
        int level, chapter, place;
        // Level 16 is the last of its chapter: (16 - 1) / 4 = 3, place 4. Level 17 opens chapter
        // index 4, where the names begin again with the city.
        const char* name;
    } cases[]{{1, 0, 1, "chapter-city"},   {4, 0, 4, "chapter-city"},  {5, 1, 1, "chapter-desert"},
              {16, 3, 4, "chapter-rural"}, {17, 4, 1, "chapter-city"}, {0, 0, 4, "chapter-city"}};
    LaunchLevel(7);
    for (const auto& [level, chapter, place, name] : cases) {
        EXPECT_EQ(Levels().GetChapterIndex(level), chapter) << level;
        EXPECT_EQ(Levels().GetRepeatLevel(level), place) << level;
        EXPECT_EQ(Levels().GetChapterName(level), name) << level;
    }
    // Places run from 1 to 4 and wrap downwards too: 0 is place 4, so -1 is place 3.
    EXPECT_EQ(Levels().GetRepeatLevel(-1), 3);
    EXPECT_EQ(Levels().GetRepeatLevelFromAllData(23), 3);
    EXPECT_EQ(Levels().GetLevelData(500), nullptr);
    // A reward that no level brings yields this marker and not a level number.
    EXPECT_EQ(Levels().GetRewardLevel(RewardType::Currency_NOS), LevelManager::kNeverReached);
}

TEST_F(LevelTest, TheFifthChapterHasItsOwnRoadsButTheFirstChaptersDifficulty) {
    LaunchLevel(18);
    // Level 18 is the second of the chapter with index 4, as 17 / 4 = 4 with 1 left over. Road and
    // obstacles come from there, while the level data wraps around to the second level of the
    // first chapter.
    EXPECT_EQ(Levels().GetRoadData().name, Chapters()[4].levels[1].name);
    EXPECT_EQ(Levels().obstacleManager->currentObstacleData.name, Chapters()[4].levels[1].name);
    EXPECT_EQ(Levels().GetCurrentLevelData().name, Chapters()[0].levels[1].name);
    EXPECT_FALSE(Levels().GetCurrentLevelData().isLoopLevel);
}

TEST_F(LevelTest, SkippingLevelsGivesTheirRewardsWithoutIntroductions) {
    // Has to be set before the launch, which acts on it.
    LevelManager::multipleLevelsSkipped = true;
    Launch(R"({"fakeLevel": 19})");
    EXPECT_TRUE(PreferenceManager::IsUnlocked(PreferenceManager::kDriftMode));
    EXPECT_TRUE(PreferenceManager::IsSpinUnlocked());
    EXPECT_TRUE(PreferenceManager::IsDragTutorialPlayed());
    // The flag is static and outlives this game, so if the launch did not clear it, later launches
    // would count as skips as well.
    EXPECT_FALSE(LevelManager::multipleLevelsSkipped);
}

TEST_F(LevelTest, PickupsThinOutAsTheRaceGetsHarder) {
    // The curve passes through 0.25 at a half and through 0.063 at a quarter.
    const struct { float easiness, skipChance; } cases[]{{0, 1}, {0.5f, 0.937f}, {1, 0}};
    LaunchLevel(5);
    for (const auto& [easiness, skipChance] : cases) {
        // PrepareTrack derives the chance from this rate, so the rate comes first.
        RaceDifficultyManager::instance->easinessRate = easiness;
        Levels().PrepareTrack();
        EXPECT_NEAR(Levels().obstacleManager->currentObstacleData.collectibleSkipChance, skipChance, 0.002f)
            << easiness;
    }
}

TEST_F(LevelTest, RainFallsAroundTheCarOnlyInTheRainyWeather) {
    for (int level : {10, 11, 30}) {
        LaunchLevel(level);
        const WeatherManager& weather = *Scene::Find<WeatherManager>();
        const bool rainy = level != 11;
        EXPECT_EQ(weather.ActiveWeather().name == "Rainy", rainy);
        EXPECT_EQ(weather.ActiveWeather().type == WeatherType::Rainy, rainy);
        // Rain needs both, an emitting effect and its place under the car's node. In dry weather
        // it is enough that one of them is missing.
        EXPECT_EQ(weather.rainFX->IsEmitting() && weather.rainFX->node().IsWithin(Car().node()), rainy);
        EXPECT_EQ(Environment::Current()->sky, weather.ActiveWeather().sky);
    }
}

TEST(WeatherTest, EachLevelTakesTheNextWeatherOfTheCycle) {
    const struct {
        int level, count, index;
    } cases[]{{1, 4, 0}, {2, 4, 1}, {5, 4, 0}, {4, 3, 0}, {0, 4, 3}, {-1, 4, 2}, {-4, 4, 3}, {7, 1, 0}};
    for (const auto& [level, count, index] : cases) {
        EXPECT_EQ(WeatherManager::WeatherIndex(level, count), index) << level << " of " << count;
    }
}

TEST(LevelDesignTest, AChapterThatCouldNotBeRacedIsRefusedWithTheReason) {
    const struct {
        const char *patch, *complaint;
    } cases[]{
        {R"({"op": "remove", "path": "/levels/3"})", "too few levels"},
        {R"({"op": "replace", "path": "/levels/0/road", "value": [{}]})", "Green Light: it does not end on a finish"},
        {R"({"op": "replace", "path": "/levels/0/road/0/features/0/1", "value": "moat"})", "moat"},
        {R"({"op": "replace", "path": "/levels/0/road/0", "value": {"form": "Winding", "length": 150}})", "too short"},
        {R"({"op": "replace", "path": "/world", "value": "moon"})", "world"},
        {R"({"op": "replace", "path": "/levels/1/district", "value": "reef"})", "Rush Hour: its district"},
        {R"({"op": "remove", "path": "/levels/1/weather"})", "weather"},
    };
    // Parsed once for all cases, as patch returns a changed copy. Each fault therefore meets an
    // otherwise valid chapter.
    const auto city = nlohmann::json::parse(Assets::Read("levels/1-city.json").value());
    for (const auto& fault : cases) {
        // A JSON patch is a list of operations, so the single one is wrapped in an array.
        const std::string text = city.patch(nlohmann::json::array({nlohmann::json::parse(fault.patch)})).dump();
        EXPECT_THAT([&] { ParseChapter(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.complaint)));
    }
}

TEST(LevelDesignTest, EveryKindOfFeatureStandsOnSomeRoad) {
    // Kinds are told apart by address, so the designs have to point into the table of FeatureKinds
    // and not to copies.
    std::set<const FeatureKind*> used;
    const auto note = [&](const std::vector<PieceDesign>& road) {
        for (const PieceDesign& piece : road) {
            for (const FeatureDesign& feature : piece.features) used.insert(feature.kinds.begin(), feature.kinds.end());
        }
    };
    for (const ChapterDesign& chapter : Chapters()) {
        for (const LevelDesign& level : chapter.levels) note(level.road);
        // Some kinds may stand only on drift roads, so these count too.
        std::ranges::for_each(chapter.driftRoads, note);
    }
    for (const FeatureKind& kind : FeatureKinds()) EXPECT_TRUE(used.contains(&kind)) << kind.name;
}

TEST(LevelDesignTest, EveryLevelHasItsOwnDistrictWithinItsShareOfTheTriangles) {
    // The budget covers one level's whole view: eight stretches, with trim on four of them.
    constexpr int kStretchesInView = 8, kTrimmedStretches = 4, kBudget = 13'000;
    const PathSpan span{std::make_shared<Path>(std::vector{Vec3(0), kForward * 50.f}), 0, 50};
    std::set<const District*> districts;
    for (const ChapterDesign& chapter : Chapters()) {
        for (const LevelDesign& level : chapter.levels) {
            const Setting setting{*chapter.world, *level.district};
            // A new mesh for each level, so its triangles are not added to those of the level
            // before.
            MeshBuilder mesh;
            // The seed varies the stretches, so the sum covers eight different ones and not one
            // cheap or costly stretch eight times.
            for (int seed = 0; seed < kStretchesInView; ++seed) ModelRoadStretch(mesh, span, setting, seed);
            for (int seed = 0; seed < kTrimmedStretches; ++seed) ModelRoadTrim(mesh, span, setting, seed);
            EXPECT_LE(mesh.Finish().TriangleCount(), kBudget) << level.name;
            districts.insert(level.district);
        }
    }
    // A set keeps one entry for each district, so levels that shared one would count once.
    EXPECT_EQ(districts.size(), 20);
}

}  // namespace
}  // namespace vantorq
