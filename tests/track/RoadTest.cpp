/*
 * These tests cover the road from the idle strip behind the merge screen to a whole race driven to
 * its end. LaunchLevel gives the idle road and LineUp the race road, so changes to a level's data
 * that should shape the race road are made between the two. Tests of race roads share
 * ExpectSoundRoad, which walks the race spline and casts rays at the ground beneath it. The
 * remaining tests look at scenery, the end bridge and the rivals.
 */
#include "engine/physics/Physics.h"
#include "engine/spline/SplineMesh.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoardSlot.h"
#include "playtest/players/RaceDriver.h"
#include "race/ai/AIController.h"
#include "race/drive/CarConstraint.h"
#include "race/finish/EndBridge.h"
#include "race/finish/FinishLineDetector.h"
#include "track/TrackTest.h"
#include "track/level/TrackChunkManager.h"
#include "track/road/Chunk.h"
#include "track/road/Cliff.h"
#include "track/road/SoftResetPoint.h"
#include "track/road/TrackEnvironment.h"

namespace vantorq {
namespace {

class RoadTest : public TrackTest {
protected:
    // The ray starts 1 above the point and reaches 1 below it, so ground exactly at the point is
    // hit at a distance of 1. The result is empty when no chunk collider lies in that span.
    static std::optional<RaycastHit> GroundAt(Vec3 point) {
        return Physics::Raycast(point + kUp, -kUp, 2, Layers::kChunk, Triggers::Ignore);
    }

    /// Asphalt lies under the whole race spline, and reset points stand along it until past the finish.
    static void ExpectSoundRoad() {
        // Every 7 units both sides of the road are probed, 7.5 from the middle. A failed ASSERT
        // leaves this helper but not the test that called it, so a test that loops over levels
        // still goes on to the next.
        for (float distance = 1; distance < RaceSpline().Length(); distance += 7) {
            const SplineSample sample = RaceSpline().Evaluate(RaceSpline().PercentAt(distance));
            for (float x : {-7.5f, 7.5f}) {
                const auto ground = GroundAt(sample.Beside({x, 0}));
                ASSERT_TRUE(ground && ground->node().HasTag(Tags::kChunkRoad)) << distance;
                ASSERT_NEAR(ground->distance, 1, 0.1) << distance;
            }
        }
        // Starting from the spline's first point holds the first reset point to the 250 limit as
        // well. The scene must yield the points in road order, as a step back of more than 0.01
        // fails. With no points at all, `last` stays at the start and the finish check below
        // fails.
        float last = RaceSpline().Point(0).z;
        for (const SoftResetPoint* point : Scene::FindAll<SoftResetPoint>()) {
            const float z = point->node().Position().z;
            EXPECT_THAT(z - last, testing::AllOf(testing::Ge(-0.01), testing::Lt(250)));
            last = z;
        }
        EXPECT_GT(last, FinishLineDetector::Position().z);
    }
};

TEST_F(RoadTest, TheIdleRoadStaysSeamlessAndNearTheOrigin) {
    LaunchLevel(6);
    ChunkGenerator& road = *ChunkGenerator::instance;
    for (int frame = 0; frame < 600; ++frame) {
        // The speed is set again before every frame because the road steers it back towards its
        // own idle value.
        road.speed = 5000;
        game->Frame();
    }
    std::vector<float> places;
    for (const Chunk* piece : road.node().GetAllInChildren<Chunk>()) places.push_back(piece->node().Position().z);
    // Pieces are reused as the road runs, so their order in the tree need not be their order along
    // the road.
    std::ranges::sort(places);
    ASSERT_EQ(std::ssize(places), road.length);
    for (size_t i = 1; i < places.size(); ++i) EXPECT_NEAR(places[i] - places[i - 1], road.chunkSize, 0.01);
    EXPECT_GE(places.back(), 200);
    // However far the road has run, its parent node stays within one piece of the origin, so
    // positions don't grow without end.
    EXPECT_LE(std::abs(road.node().Position().z), road.chunkSize);
}

TEST_F(RoadTest, TheIdleRoadRunsSlowerOnBareWheelsAndBurstsAfterAFitting) {
    LaunchLevel(6);
    ChunkGenerator& road = *ChunkGenerator::instance;
    game->Run(4);
    EXPECT_NEAR(road.speed, Car().IdleSpeed(), 0.1);

    InventoryManager::instance->GetSlot(MergeType::Tires)->assignedMergeItem = nullptr;
    game->Run(4);
    // The idle speed is read after the tires are gone, and the road is expected to run slower than
    // it by a factor of 1.19. At an idle speed of 119 the road would settle at 100.
    const float cruise = Car().IdleSpeed() / 1.19f;
    EXPECT_NEAR(road.speed, cruise, 0.1);

    road.modEquipMultiplier = 3;
    game->Run(0.7f);
    EXPECT_GT(road.speed, 1.4f * cruise);
    // The multiplier is used once: it is back at 1 while the speed it gave is still more than 1.4
    // times the cruise.
    EXPECT_EQ(road.modEquipMultiplier, 1);
}

TEST_F(RoadTest, EveryLevelsRoadIsWhole) {
    // The second lap, since a first level is always the tutorial's.
    for (int level = 21; level <= 40; ++level) {
        // The helper's messages give only a distance, so the trace adds the level to each failure.
        SCOPED_TRACE(level);
        LaunchLevel(level);
        LineUp();
        ExpectSoundRoad();
    }
}

TEST_F(RoadTest, LoopRoadsStopGrowingAtLevel100) {
    // Levels 100 and 1000 share a length because growth stops at 100. The two lower levels show
    // that the length does differ before that.
    for (const auto& [level, length] : {std::pair{19, 560}, {45, 1260}, {100, 4252}, {1000, 4252}}) {
        LaunchLevel(level);
        LineUp();
        const auto& pieces = ChunkGenerator::instance->RoadChunks();
        const auto winding =
            std::ranges::find_if(pieces, [](const Chunk* piece) { return piece->splineChunkProps.active; });
        EXPECT_EQ((*winding)->length, length) << level;
        ExpectSoundRoad();
    }
}

TEST_F(RoadTest, ADriftRoadHasVergesAndAWeightedLength) {
    LaunchLevel(6);
    LineUp(RaceMode::Drift);
    ExpectSoundRoad();
    // At 11 units out the ray is beyond the asphalt probed by ExpectSoundRoad, so only a Chunk is
    // asked for and not the road tag. When nothing is hit, value() throws and the test fails.
    EXPECT_TRUE(GroundAt(RaceSpline().Evaluate(0.4).Beside({11, 0})).value().node().Get<Chunk>());

    const auto& pieces = ChunkGenerator::instance->RoadChunks();
    float weighted = 0;
    // Each piece counts once for itself and once for every piece after it, which equals the sum of
    // the distances to the end of each piece. Lengths 10, 20 and 30 give 10 * 3 + 20 * 2 + 30 =
    // 100, the same as 10 + 30 + 60.
    for (size_t i = 0; i < pieces.size(); ++i) weighted += static_cast<float>(pieces[i]->length * (pieces.size() - i));
    // The goal is eased a little for the car's speed.
    EXPECT_NEAR(DriftManager::instance->maxLength, weighted, weighted * 0.02);
}

TEST_F(RoadTest, APieceWithABakedLayoutIsStoodInFor) {
    LaunchLevel(6);
    ObstacleData_Level& record = Levels().GetCurrentLevelData();
    // The record is a reference, so this changes the level's own data, and it has to happen before
    // LineUp lays the race road.
    record.chunk_Data[1].hasChunkData = true;
    ChunkGenerator::instance->experimentalRefChunk = record.idleChunk;
    LineUp();
    EXPECT_EQ(ChunkGenerator::instance->RoadChunks()[1]->length, ChunkGenerator::instance->chunkSize);
    ExpectSoundRoad();
}

TEST_F(RoadTest, ThinningKeepsOrClearsEachGroupByTheLevelsChance) {
    for (const auto& [chance, survives] : {std::pair{0.f, true}, {1.f, false}}) {
        LaunchLevel(5);
        LineUp();
        // The road already stands here, so the new chances only take effect through the two calls
        // below, which thin this one piece again. The frame after them lets the removals finish
        // before the piece is searched.
        Levels().GetCurrentLevelData().obstacleSkipChance = chance;
        Levels().obstacleManager->currentObstacleData.collectibleSkipChance = chance;
        Chunk& piece = *ChunkGenerator::instance->RoadChunks()[1];
        piece.ActiveRandomObstacles();
        piece.ActiveRandomCollectibles();
        game->Frame();
        EXPECT_EQ(piece.node().GetInChildren<Obstacle>() != nullptr, survives);
        EXPECT_EQ(piece.node().GetInChildren<Collectible>() != nullptr, survives);
    }
}

TEST_F(RoadTest, AChaptersSceneryIsTiledAlongTheRaceSpline) {
    LaunchLevel(6);
    const Template tile = []() -> Node& { return Node::Create("Tile").Add<SplineMesh>().node(); };
    const Template scenery = [tile]() -> Node& {
        TrackEnvironment& environment = Node::Create("Scenery").Add<TrackEnvironment>();
        environment.division = 3;
        environment.spMeshPrefabs = {tile};
        return environment.node();
    };
    TrackGenerator& track = *TrackGenerator::instance;
    // Both chapters share one scenery, so exactly three tiles show that only the chapter asked for
    // was built, with one tile for each division.
    track.trackEnvironments = {{"chapter-city", scenery}, {"chapter-desert", scenery}};
    track.LoadEnvironment("chapter-desert");
    const auto tiles = track.environmentParent->GetAllInChildren<SplineMesh>();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles.back()->GetSpline(), &RaceSpline());

    track.DeleteCurrentEnv();
    game->Frame();
    EXPECT_EQ(track.environmentParent->ChildCount(), 0);
}

TEST_F(RoadTest, TheEndBridgeShowsOnlyTheChaptersCliffs) {
    LaunchLevel(6);
    Node& site = Node::Create("End Bridge");
    EndBridge& bridge = site.Add<EndBridge>();
    bridge.bridge_start = site.AddChild("Start");
    bridge.bridge_end = site.AddChild("End");
    for (const char* chapter : {"chapter-city", "chapter-desert"}) {
        Node& cliff = site.AddChild(chapter);
        // Both cliffs start switched off, so the bridge has to switch the right one on itself.
        // Chapters end at levels 4 and 8, which puts level 6 in the second.
        cliff.SetActive(false);
        cliff.Add<Cliff>().chapterNames = {chapter};
    }
    bridge.BuildBridge(50);
    EXPECT_FALSE(site.Find("chapter-city")->IsActive());
    EXPECT_TRUE(site.Find("chapter-desert")->IsActive());
}

TEST_F(RoadTest, RivalsLineUpAheadAndCanBeResetAtAnyFrameRate) {
    for (int rate : {60, 10}) {
        // The rate is set before the launch so that the new game starts with it. At 10 frames a
        // second each step is six times as long as at 60, and one reset must still count exactly
        // once.
        options.framesPerSecond = rate;
        LaunchLevel(6);
        LineUp();
        const auto rivals = Scene::FindAll<AIController>();
        ASSERT_EQ(rivals.size(), 3) << rate;
        for (AIController* rival : rivals) {
            EXPECT_NEAR(rival->node().Position().z - Car().node().Position().z, 12, 5) << rate;
            rival->constraint->ResetPosition();
            EXPECT_EQ(rival->constraint->ResetCount(), 1) << rate;
        }
    }
}

TEST_F(RoadTest, TheLastLevelOfEveryChapterCanBeDrivenInGoodTime) {
    for (int level : {4, 8, 12, 16, 20}) {
        LaunchLevel(level);
        Tune(level / 2, 2 * level);
        LineUp();
        const RaceReport race = RaceDriver(*game).Drive();
        // The lower bound matters as much as the upper one: a race over in less than 25 s would
        // mean a road too short or a car too fast.
        EXPECT_THAT(race.seconds, testing::AllOf(testing::Gt(25), testing::Lt(50))) << level;
    }
}

}  // namespace
}  // namespace vantorq
