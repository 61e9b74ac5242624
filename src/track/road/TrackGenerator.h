#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class Spline;
class SplinePositioner;
class TrackEnvironment;

/// Owns the race spline, which cars, obstacles and traffic follow, with the start grid and the unseen side walls along
/// it. Until the race road is built the spline has a placeholder shape.
class TrackGenerator : public Component {
public:
    /// The scenery of a chapter; its root carries a TrackEnvironment.
    struct ChapterScenery {
        std::string name;
        Template make;
    };

    static inline Ref<TrackGenerator> instance;

    /// The race spline: the first one in this tree.
    Ref<Spline> trackComputer;
    /// How far the placeholder's inner points stray.
    Vec3 randomizerMagnitude{0};
    std::vector<ChapterScenery> trackEnvironments;
    Ref<Node> environmentParent;
    /// The rivals' grid, two to a row.
    std::vector<Ref<SplinePositioner>> spawnPoints;
    float distanceBetweenLines = 0;
    /// How far along the spline the player starts.
    float startingPoint = 0;
    Ref<SplinePositioner> playerPoint;
    /// The side walls.
    Ref<Node> boundIndicator;
    /// Asks for one description of the spline in the log.
    bool showSpline = false;

    /// The first one to register stays.
    void InitInstance();
    /// Moves the placeholder to `zPos` and switches it on.
    void PrepareTrack(float zPos);
    void SetTrack(bool activate);
    /// Gives the race spline the shape of the road that has just been built.
    void ConnectSpline();
    /// The first `count` places of the grid, or as many as it has.
    std::vector<Vec3> GetSpawnPoints(int count) const;
    void GhostWallsSetActive(bool active);

    void LoadEnvironment(std::string_view chapterName);
    void DeleteCurrentEnv();
    /// Cuts the spline to a length that suits the level.
    void CalculateLength(int extraLength);
    void SetLength(float length);

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void SetSpawnPoints();
    void SetTrackPosition(float z);
    void RandomizePoints();

    Ref<TrackEnvironment> currentEnv_;
};

}  // namespace vantorq
