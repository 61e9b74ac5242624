#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "track/level/LevelRecords.h"

namespace vantorq {

class Obstacle;

/// Holds the design of every level, and looks after the obstacles that stand on the race spline.
class TrackChunkManager : public Component {
public:
    static inline Ref<TrackChunkManager> instance;

    /// In chapter order.
    std::vector<Level_Data> levelData;
    /// Drift races take their traffic from its first level.
    Level_Data driftObstacleData;
    /// Holds the obstacles that belong to no piece of road.
    Ref<Node> obstaclesParent;
    /// The current level's record, set at start.
    ObstacleData_Level currentObstacleData;

    void InitInstance() { instance = this; }
    int ChapterCount() const { return static_cast<int>(levelData.size()); }
    /// The record at a place (from 1) in a chapter. Both wrap around where there are too few.
    ObstacleData_Level& GetRecord(int chapterSlot, int place);

    /// With `delay`, after the next physics step.
    void SetObstacles(bool active, bool delay);
    void DeleteObstacles();
    /// After `delay` seconds, moves an obstacle from its piece's spline to the same spot of the race spline.
    static Routine UpdateObstaclesPos(Ref<Obstacle> obstacle, float delay);
    /// Stands the first obstacle in a tree `dist` along the race spline, somewhere within its `spawnGap`.
    void SpawnObstacle(Node& tree, float dist);

private:
    void Awake() override;
    void Start() override;

    Routine SetObstaclesDelay(bool active);
};

}  // namespace vantorq
