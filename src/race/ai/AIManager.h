#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Color.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

namespace vantorq {

class AIController;
class Spline;
class SplineProjector;

/// Owns the rivals: parks them until a race, then dresses them, matches their speed to the player's and grids them.
class AIManager : public Component {
public:
    static inline Ref<AIManager> instance;

    Template aiCarPrefab;
    int aiCount = 3;
    float minGhostSpeed = 0.2f;
    float maxGhostSpeed = 0.5f;
    /// Half the width of the spread of each rival's own difficulty.
    float difficultyRandomness = 0.1f;
    std::vector<Color> aiCarColors;
    /// A rival's strength over the race, for each GameDifficulty.
    std::vector<Curve> ghostCurves;
    /// Shapes of a rival's speed over the race; at least one for each rival.
    std::vector<Curve> fakeSpeedCurves;

    std::vector<Ref<AIController>> aiCars;
    /// The rivals' speed as a share of the player's; set by the race's rating.
    float difficulty = 0.5f;
    /// The race has no rivals.
    bool cancelSpawn = false;

    void PrepareCars();
    void AssignedSpline(Spline* spline);
    void AIcarsRotateReset();
    void CarsChangeConstraints(Lock constraints);
    void AIcarsRoadLimitsActive(bool active);
    void SetRaceMode(bool activate);

    float GetAIStrength(double progress) const;
    float GetFakeSpeed(double progress, int index) const;
    /// Draws one rival's difficulty.
    float CalculateDifficulty() const;

private:
    void Awake() override { instance = this; }
    void Start() override { SpawnCars(); }

    void SpawnCars();
    void AssignCarBody(AIController& car);
    void AssignModifications(AIController& car);
    void AssignPositions();
    void AssignGhostSpeed(AIController& car);

    RoutineHandle parking_;
};

}  // namespace vantorq
