#pragma once

#include "engine/scene/Component.h"
#include "engine/spline/SplineMesh.h"

namespace vantorq {

class TrackChunkManager;

/// Sets up the drift race: no rivals, no walls, no grip.
class DriftManager : public Component {
public:
    static inline Ref<DriftManager> instance;

    Ref<TrackChunkManager> obstacleManager;
    /// A road laid along the race spline, and the look that ChangeRoadMesh gives it.
    Ref<SplineMesh> roadSplineMesh;
    decltype(SplineMesh::shape) roadMesh;
    Material roadMat;
    Material sideRoadMat;
    /// The points that fill the progress bar for each unit of `maxLength`, at a sensitivity of 1.
    static constexpr float kPointsPerUnit = 3;

    /// The drift road's measure, against which points count.
    float maxLength = 0;
    /// How fast points fill the progress bar; higher for an easier race.
    float progressSensitivity = 2.5f;

    void StartDriftRace();
    /// Once the road is laid. Points come by the second, so a car too fast to reach the goal is asked for what it can.
    void FitGoalToCar();
    void SetUpTires();
    void UpdateProgressSensitivity();
    void ChangeRoadMesh();

private:
    void Awake() override { instance = this; }
};

}  // namespace vantorq
