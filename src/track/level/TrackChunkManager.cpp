/*
 * Looks up level records by chapter and place, and sets obstacles on the race spline. Start copies
 * the current level's record into currentObstacleData, so a skip chance written there leaves the
 * stored record alone. SpawnObstacle places an obstacle by distance, while UpdateObstaclesPos
 * carries one over from another spline by percent; both need TrackGenerator's instance.
 */
#include "track/level/TrackChunkManager.h"

#include "engine/spline/SplinePositioner.h"
#include "engine/spline/SplineProjector.h"
#include "track/level/LevelManager.h"
#include "track/obstacles/Obstacle.h"
#include "track/road/TrackGenerator.h"

namespace vantorq {

void TrackChunkManager::Awake() {
    // LevelManager may already have set the instance while waking.
    if (!instance) InitInstance();
}

void TrackChunkManager::Start() {
    const LevelManager& levels = *LevelManager::instance;
    currentObstacleData =
        GetRecord(levels.GetRepeatChapterIndex(levels.currentLevel), levels.GetRepeatLevel(levels.currentLevel));
}

ObstacleData_Level& TrackChunkManager::GetRecord(int chapterSlot, int place) {
    const auto wrapped = [](auto& list, int index) -> auto& {
        // Place 6 in a chapter of four records is index 5, which wraps to 1, the second record.
        // The lower bound of 1 avoids a remainder by zero; an empty list then makes at() throw.
        return list.at(index % std::max<size_t>(list.size(), 1));
    };
    return wrapped(wrapped(levelData, chapterSlot).obstacleGroups, place - 1);
}

void TrackChunkManager::SetObstacles(bool active, bool delay) {
    if (delay) {
        StartRoutine(SetObstaclesDelay(active));
    } else {
        obstaclesParent->SetActive(active);
    }
}

Routine TrackChunkManager::SetObstaclesDelay(bool active) {
    co_await NextPhysicsStep();
    SetObstacles(active, false);
}

void TrackChunkManager::DeleteObstacles() {
    for (Node* obstacle : obstaclesParent->Children()) obstacle->Destroy();
}

Routine TrackChunkManager::UpdateObstaclesPos(Ref<Obstacle> obstacle, float delay) {
    co_await Seconds(delay);
    // Checked after the wait, during which the obstacle may have gone.
    if (!obstacle || !obstacle->spPositioner || !obstacle->projector) co_return;

    const double percent = obstacle->projector->Percent();
    SplinePositioner& positioner = *obstacle->spPositioner;
    // Unbound first, or the new percent would be taken of the old spline.
    positioner.SetSpline(nullptr);
    positioner.SetPercent(percent);
    positioner.SetSpline(TrackGenerator::instance->trackComputer);
}

void TrackChunkManager::SpawnObstacle(Node& tree, float dist) {
    const Obstacle* obstacle = tree.GetInChildren<Obstacle>();
    if (!obstacle) return;
    Spline& track = *TrackGenerator::instance->trackComputer;
    SplinePositioner& positioner = *obstacle->spPositioner;
    positioner.SetSpline(&track);
    positioner.SetPercent(track.PercentAt(dist));
    positioner.SetOffsetX(Random::Range(obstacle->spawnGap.minValue, obstacle->spawnGap.maxValue));
}

}  // namespace vantorq
