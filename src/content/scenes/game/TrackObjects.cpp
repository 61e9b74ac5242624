/*
 * Builds the "Level" node, which carries the level designs, the idle road, the race track and the
 * traffic, and adds the weather beside it. Chapter designs are turned into records for
 * TrackChunkManager up front. The race track starts as a short placeholder spline, and the side
 * walls, the player's point and the spawn points all hang on that spline's node. The race step
 * finds the spline by its name, "Race Spline".
 */
#include "content/models/worlds/Road.h"
#include "content/scenes/game/GameObjects.h"
#include "content/templates/race/FinishZone.h"
#include "content/templates/track/RoadPieces.h"
#include "content/templates/track/Traffic.h"
#include "content/templates/track/Weather.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplinePositioner.h"
#include "frame/shared/Layers.h"
#include "track/level/LevelManager.h"
#include "track/level/TrackChunkManager.h"
#include "track/road/ChunkGenerator.h"
#include "track/road/TrackGenerator.h"
#include "track/traffic/TrafficManager.h"

namespace vantorq {
namespace {

constexpr TrafficDesign kDriftTraffic{.density = 3, .cooldown = 2.5f};

Level_Data ChapterRecord(const ChapterDesign& chapter) {
    Level_Data record{chapter.name};
    for (const LevelDesign& level : chapter.levels) {
        // Taken before the push, so it is this level's index, counted from 0.
        const size_t place = record.obstacleGroups.size();
        // Levels take the drift roads in turn: with three roads, the fourth level is back at the
        // first. A chapter needs at least one drift road, or the remainder would divide by zero.
        const auto& driftRoad = chapter.driftRoads[place % chapter.driftRoads.size()];
        const Setting setting{*chapter.world, *level.district};
        // The last argument to RoadPieces differs between the two modes: the first level passes 1
        // for its regular road and 11 for its drift road, the second 2 and 12.
        record.obstacleGroups.push_back({.name = level.name,
                                         .trafficData = MakeTraffic(level.traffic),
                                         .difficultyMultiplier = level.difficulty,
                                         .chunk_Data = RoadPieces(level.road, setting, RaceMode::Regular, place + 1),
                                         .driftChunk_Data = RoadPieces(driftRoad, setting, RaceMode::Drift, place + 11),
                                         .idleChunk = IdlePiece(setting)});
    }
    return record;
}

void AddLevelDesigns(Node& node) {
    TrackChunkManager& designs = node.Add<TrackChunkManager>();
    for (const ChapterDesign& chapter : Chapters()) designs.levelData.push_back(ChapterRecord(chapter));
    designs.driftObstacleData = {"drift", {{.name = "drift", .trafficData = MakeTraffic(kDriftTraffic)}}};
    designs.obstaclesParent = node.AddChild("Loose Obstacles");
    // Obstacles placed under this parent stay inactive for as long as it is switched off.
    designs.obstaclesParent->SetActive(false);
}

ParticleSystem& AddWindLines(Node& parent) {
    // The box sits 22 units ahead and is turned round, so the lines fly back past the origin. At
    // 50 to 65 units a second for 0.75 seconds they cover 37.5 to 48.75 units, and so end about 15
    // to 27 units behind it.
    Node& node = parent.AddChild("Wind Lines", {0, 2.2f, 22});
    node.SetLocalEuler({0, 180, 0});
    ParticleSystem& wind = node.Add<ParticleSystem>();
    wind.emitter = ParticleSystem::Emitter::Box;
    wind.boxSize = {12, 3.5f, 2};
    wind.lifetime = 0.75f;
    wind.speed = {50, 65};
    wind.size = 0.07f;
    wind.stretch = 0.06f;
    wind.colors = {kWhite.WithAlpha(0.55f)};
    // The lines fade in over the first quarter of their life and out over the last 30 percent, so
    // none pops up or vanishes abruptly.
    wind.alphaOverLife = {{0, 0}, {0.25f, 1}, {0.7f, 1}, {1, 0}};
    return wind;
}

void AddIdleRoad(Node& level) {
    ChunkGenerator& road = level.AddChild("Idle Road").Add<ChunkGenerator>();
    road.length = 8;
    road.chunkSize = kIdlePieceLength;
    road.windlineFX = AddWindLines(level);
    road.startLine = level.Attach(MakeStartLine());
    // The start line hangs on the level, not on the idle road, and stays hidden until something
    // switches it on.
    road.startLine->SetActive(false);
}

Node& AddSideWalls(Node& parent, Spline& track) {
    constexpr float kFoot = -2, kTop = 40;
    Node& walls = parent.AddChild("Side Walls");
    // This layer is what lets shields ignore the walls, by the rules set in the race step.
    walls.SetLayer(Layers::kChunk);
    SplineMesh& mesh = walls.Add<SplineMesh>();
    // Each profile is a single upright line at one barrier, from 2 below the track to 40 above.
    // Drawn along the spline, the two give a wall on either side.
    mesh.colliderProfiles = {{{-kBarrierX, kFoot}, {-kBarrierX, kTop}}, {{kBarrierX, kFoot}, {kBarrierX, kTop}}};
    mesh.colliderStep = 12;
    mesh.SetSpline(&track);
    return walls;
}

SplinePositioner& AddGridPlace(Spline& track, std::string name, float x) {
    // The place is a child of the spline's node, and x shifts it sideways from the line.
    SplinePositioner& place = track.node().AddChild(std::move(name)).Add<SplinePositioner>();
    place.SetOffsetX(x);
    place.SetSpline(&track);
    return place;
}

void AddRaceTrack(Node& node) {
    // The placeholder is put at the middle of the last idle piece, and the real spline begins at that piece's start.
    // Beginning half a piece back keeps the grid where it is when the one gives way to the other.
    constexpr float kStart = -kIdlePieceLength / 2.f;
    Spline& track = node.AddChild("Race Spline").Add<Spline>();
    // The line is three idle pieces long: it runs from half a piece behind the node's origin to
    // two and a half pieces ahead.
    track.SetLocalPoints({kForward * kStart, kForward * (kStart + 3 * kIdlePieceLength)});

    TrackGenerator& generator = node.Add<TrackGenerator>();
    generator.startingPoint = kIdlePieceLength - 24;
    generator.distanceBetweenLines = 8;
    generator.playerPoint = AddGridPlace(track, "Player Point", 0);
    // The front row stands further in, where the name tags of the row behind leave it in sight.
    for (float x : {-4.f, 4.f, -2.3f, 2.3f}) generator.spawnPoints.emplace_back(AddGridPlace(track, "Spawn Point", x));
    // The walls are built along the same spline and parented to its node, so they belong to the
    // track and not to the surroundings.
    generator.boundIndicator = AddSideWalls(track.node(), track);
    generator.environmentParent = node.AddChild("Track Environment");
}

void AddTraffic(Node& node) {
    TrafficManager& traffic = node.Add<TrafficManager>();
    traffic.spawnRange = 270;
    // Both sets are centred on the road's middle: four lanes stand 4 units apart, three lanes 5.
    traffic.lanePositions_4_lane = {-6, -2, 2, 6};
    traffic.lanePositions_3_lane = {-5, 0, 5};
}

}  // namespace

void AddTrackObjects(SceneBuilder& scene) {
    Node& level = scene.AddRoot("Level");
    level.Add<LevelManager>();
    AddLevelDesigns(level.AddChild("Level Designs"));
    AddIdleRoad(level);
    AddRaceTrack(level.AddChild("Race Track"));
    AddTraffic(level.AddChild("Traffic"));
    scene.Add(MakeWeather());
}

}  // namespace vantorq
