/*
 * Feeds cars onto the road ahead of the player and takes them from a pool where it can. Init has
 * to come first, since it hands over the traffic data, the road and the player's projector that
 * spawning reads. Update then makes at most one attempt per cooldown, which draws a lane, looks
 * for a free spot along it and places a car there. A car in use is in both carPool_ and
 * activeCars_; leaving the road removes it from activeCars_ only, which makes it free for reuse.
 */
#include "track/traffic/TrafficManager.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/spline/SplineProjector.h"
#include "frame/shared/Layers.h"
#include "race/drive/PlayerCar.h"
#include "track/traffic/TrafficCar.h"

namespace vantorq {
namespace {

constexpr Vec3 kSpotHalfSize{1};
constexpr float kSpotStep = 3;
/// How far behind the player a car is taken off the road.
constexpr float kLeftBehind = 10;

}  // namespace

void TrafficManager::Awake() {
    if (lanePositions_4_lane.empty() || lanePositions_3_lane.empty()) {
        Log::Error("{}: traffic has no lanes", node().Name());
    }
    SetEnabled(false);
}

void TrafficManager::Init(TrafficData trafficData, Spline& spComputer) {
    instance = this;
    SetEnabled(true);
    trafficData_ = std::move(trafficData);
    spComputer_ = spComputer;
    playerProjector_ = PlayerCar().node().GetInChildren<SplineProjector>();
    carPool_.clear();
    activeCars_.clear();
    ChangeActiveLanePositions(false);
}

void TrafficManager::ChangeActiveLanePositions(bool isLaneCount3) {
    activeLanePositions_ = isLaneCount3 ? lanePositions_3_lane : lanePositions_4_lane;
}

void TrafficManager::Update() {
    if (Time::Now() <= lastSpawnedTime_ + trafficData_.spawnCooldown) return;
    // A full road leaves the spawn time alone, so a place that opens up after the cooldown is
    // filled at the next update. An attempt that finds no spot does restart the cooldown.
    if (std::ssize(activeCars_) >= trafficData_.density) return;
    SpawnTrafficCar();
    lastSpawnedTime_ = Time::Now();
}

void TrafficManager::SpawnTrafficCar() {
    if (activeLanePositions_.empty() || trafficData_.cars.empty()) return;
    const float lane = activeLanePositions_[Random::Range(0, static_cast<int>(activeLanePositions_.size()) - 1)];
    // Nothing is placed at the very start of the road, nor where no free spot was found.
    const double percent = ConfirmPercent(GetPercent(), lane);
    if (percent <= 0) return;

    TrafficCar& car = *activeCars_.emplace_back(GetTrafficCar());
    car.Modify(percent, lane, *spComputer_);
    StartRoutine(TrafficCar::SetActiveDelay(car, true));
}

double TrafficManager::GetPercent() const {
    return playerProjector_->Percent() + Ratio(spawnRange, spComputer_->Length());
}

double TrafficManager::ConfirmPercent(double percent, float x) const {
    const LayerMask blocking{Layers::kDefault, Layers::kObstacle};
    do {
        const Vec3 spot = spComputer_->Evaluate(percent).Beside({x, 0});
        if (Physics::OverlapBox(spot, kSpotHalfSize, kNoRotation, blocking).empty()) return percent;
        percent += kSpotStep / spComputer_->Length();
    } while (percent < 1);
    return 0;
}

// A car counts as taken once it is in activeCars_, even while its node still waits to be shown, so
// two spawns cannot get the same one. The search runs from the newest car back.
TrafficCar& TrafficManager::GetTrafficCar() {
    const auto hidden = std::find_if(carPool_.rbegin(), carPool_.rend(), [&](const TrafficCar* car) {
        return std::find(activeCars_.begin(), activeCars_.end(), car) == activeCars_.end();
    });
    return hidden != carPool_.rend() ? **hidden : CreateCar();
}

TrafficCar& TrafficManager::CreateCar() {
    // It stays inactive until it has been placed.
    Node& made = trafficData_.GetRandomCarPrefab()();
    made.SetParentKeepingLocalPose(&node());
    return *carPool_.emplace_back(made.Get<TrafficCar>());
}

void TrafficManager::CheckActiveCondition(TrafficCar& car) {
    // Compares world z, not the share of the road: with the player at z 200, cars below 190 go.
    const bool leftBehind = car.node().Position().z < playerProjector_->node().Position().z - kLeftBehind;
    if (!leftBehind && !car.hasReachedEnd) return;
    car.node().SetActive(false);
    std::erase(activeCars_, &car);
}

}  // namespace vantorq
