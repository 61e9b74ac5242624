#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "track/traffic/TrafficData.h"

namespace vantorq {

class Spline;
class SplineProjector;
class TrafficCar;

/// Keeps a few ordinary cars on the road ahead of the player, reusing those that were left behind.
class TrafficManager : public Component {
public:
    /// Set by Init.
    static inline Ref<TrafficManager> instance;

    /// How far ahead of the player cars appear.
    float spawnRange = 0;
    /// Lateral offsets. The last lane is always left free.
    std::vector<float> lanePositions_4_lane;
    std::vector<float> lanePositions_3_lane;

    /// Starts the race's traffic.
    void Init(TrafficData trafficData, Spline& spComputer);
    void ChangeActiveLanePositions(bool isLaneCount3);
    /// Takes a car off the road once it is behind the player or past the finish.
    void CheckActiveCondition(TrafficCar& car);
    const std::vector<Ref<TrafficCar>>& ActiveCars() const { return activeCars_; }

private:
    void Awake() override;
    void Update() override;

    void SpawnTrafficCar();
    /// Where cars appear.
    double GetPercent() const;
    /// The first free spot of a lane at or beyond `percent`; 0 when the lane is taken to the end of the road.
    double ConfirmPercent(double percent, float x) const;
    TrafficCar& GetTrafficCar();
    TrafficCar& CreateCar();

    TrafficData trafficData_;
    Ref<Spline> spComputer_;
    Ref<SplineProjector> playerProjector_;
    std::vector<float> activeLanePositions_;
    std::vector<Ref<TrafficCar>> carPool_;
    std::vector<Ref<TrafficCar>> activeCars_;
    double lastSpawnedTime_ = 0;
};

}  // namespace vantorq
