/*
 * Keeps one spline through two stages: first a placeholder whose inner points are strewn at
 * random, then the points of the built road, which ConnectSpline puts in their place. InitInstance
 * has to run before the rest, as it finds that spline. ConnectSpline in turn needs the road that
 * ChunkGenerator has laid. The start grid is measured as distances along the same spline.
 */
#include "track/road/TrackGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePositioner.h"
#include "frame/store/PreferenceManager.h"
#include "race/ai/AIManager.h"
#include "track/level/TrackChunkManager.h"
#include "track/obstacles/Obstacle.h"
#include "track/road/ChunkGenerator.h"
#include "track/road/TrackEnvironment.h"

namespace vantorq {
namespace {

constexpr int kCarsPerRow = 2;
constexpr float kReanchorDelay = 0.25f;

// The placeholder's ends stay where they are.
constexpr int kFixedFirstPoints = 2;
constexpr int kFixedLastPoints = 3;
constexpr float kSidewaysStray = 5;

constexpr float kPointSpacing = 100;
constexpr float kBaseLength = 850;
constexpr float kLengthPerLevel = 50;
constexpr float kLongestTrack = 3200;

}  // namespace

void TrackGenerator::InitInstance() {
    if (!instance) instance = this;
    // Inactive nodes are searched too, since the spline's own node is switched off for part of the
    // time.
    trackComputer = node().GetInChildren<Spline>(Search::IncludeInactive);
}

void TrackGenerator::Awake() {
    InitInstance();
}

void TrackGenerator::Start() {
    SetSpawnPoints();
    SetTrack(false);
}

void TrackGenerator::FixedUpdate() {
    // The exchange clears the request as it reads it, so one request gives one description and not
    // one in each physics step.
    if (!std::exchange(showSpline, false)) return;
    const Vec3 inside = trackComputer->Evaluate(0.4).position;
    Log::Info("spline length : {}", trackComputer->Length());
    Log::Info("spline points : {}", trackComputer->PointCount());
    Log::Info("spline position : ({}, {}, {})", inside.x, inside.y, inside.z);
}

void TrackGenerator::SetSpawnPoints() {
    playerPoint->SetDistance(startingPoint);
    for (int i = 0; i < std::ssize(spawnPoints); ++i) {
        // The integer division puts two cars in a row. With a starting point of 20 and 8 between
        // lines, cars 0 and 1 stand at 28, and cars 2 and 3 at 36.
        spawnPoints[i]->SetDistance(startingPoint + static_cast<float>(i / kCarsPerRow + 1) * distanceBetweenLines);
    }
}

// The result may be shorter than `count`, so callers should go by its size.
std::vector<Vec3> TrackGenerator::GetSpawnPoints(int count) const {
    if (count > std::ssize(spawnPoints)) {
        Log::Info("Not enough spawn points could be found, requested count : {}, spawnPoints count : {}", count,
                  spawnPoints.size());
    }
    std::vector<Vec3> places;
    for (int i = 0; i < count && i < std::ssize(spawnPoints); ++i) places.push_back(spawnPoints[i]->node().Position());
    return places;
}

void TrackGenerator::PrepareTrack(float zPos) {
    RandomizePoints();
    SetTrackPosition(zPos);
    SetTrack(true);
}

void TrackGenerator::SetTrack(bool activate) {
    trackComputer->node().SetActive(activate);
}

void TrackGenerator::SetTrackPosition(float z) {
    Node& track = trackComputer->node();
    track.SetPosition({track.Position().x, track.Position().y, z});
}

void TrackGenerator::RandomizePoints() {
    const auto stray = [](float range) { return Random::Range(-range, range); };
    std::vector<Vec3> points = trackComputer->Points();
    // Of 8 points only those at index 2, 3 and 4 stray; with 5 or fewer none do.
    for (int i = kFixedFirstPoints; i < std::ssize(points) - kFixedLastPoints; ++i) {
        // A magnitude of 2 moves a point by up to 10 to either side, but by no more than 2 on the
        // other axes.
        points[i].x += kSidewaysStray * stray(randomizerMagnitude.x);
        points[i].y += stray(randomizerMagnitude.y);
        points[i].z += stray(randomizerMagnitude.z);
    }
    trackComputer->SetPoints(std::move(points));
}

// Replaces the placeholder's points altogether. The obstacles are then updated by routines of
// their own, as the line they stood along has changed.
void TrackGenerator::ConnectSpline() {
    trackComputer->SetPoints(ChunkGenerator::instance->GetAllSplinePoints());
    AIManager::instance->AssignedSpline(trackComputer);
    for (Obstacle* obstacle : Scene::FindAll<Obstacle>()) {
        StartRoutine(TrackChunkManager::UpdateObstaclesPos(obstacle, kReanchorDelay));
    }
}

void TrackGenerator::GhostWallsSetActive(bool active) {
    // Only the colliders are switched, so the nodes that carry them stay as active as they were.
    for (Collider* wall : boundIndicator->GetAllInChildren<Collider>(Search::IncludeInactive)) wall->SetEnabled(active);
}

// A chapter without scenery of its own just leaves the spline switched off. Scenery loaded earlier
// is not removed here; that is left to DeleteCurrentEnv.
void TrackGenerator::LoadEnvironment(std::string_view chapterName) {
    for (const ChapterScenery& scenery : trackEnvironments) {
        if (scenery.name != chapterName) continue;
        currentEnv_ = Instantiate(scenery.make, environmentParent).Get<TrackEnvironment>();
        currentEnv_->InitEnvironment(*trackComputer);
    }
    SetTrack(false);
}

void TrackGenerator::DeleteCurrentEnv() {
    if (currentEnv_) currentEnv_->node().Destroy();
}

void TrackGenerator::CalculateLength(int extraLength) {
    const auto level = static_cast<float>(PreferenceManager::GetFakeLevel());
    // Level 11 with no extra length gives 550 + 850 = 1400; from level 47 on the length stays at
    // 3200.
    SetLength(Clamp(static_cast<float>(extraLength) + level * kLengthPerLevel + kBaseLength, 0, kLongestTrack));
}

// Works by the number of points, one for each 100 units: 1400 keeps the first 14. It can only
// shorten, so a spline with that many points or fewer is left alone.
void TrackGenerator::SetLength(float length) {
    const int kept = std::max(0, RoundToInt(length / kPointSpacing));
    if (trackComputer->PointCount() <= kept) return;
    std::vector<Vec3> points = trackComputer->Points();
    points.resize(kept);
    trackComputer->SetPoints(std::move(points));
}

}  // namespace vantorq
