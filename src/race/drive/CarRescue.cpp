/*
 * Watches a racing car and has it put back when it falls too far below the road, strays too far
 * from it or makes no headway for longer than its patience.
 */
#include "race/drive/CarRescue.h"

#include "engine/spline/SplineProjector.h"
#include "frame/flow/UIManager.h"
#include "race/drive/CarConstraint.h"
#include "race/drive/EngineController.h"

namespace vantorq {
namespace {

/// Along the road.
constexpr float kHeadway = 6;
constexpr float kDeepestFall = 12;
constexpr float kFarthestStray = 60;

}  // namespace

void CarRescue::PutBack(EngineController& car) {
    if (!car.IsPlayer()) {
        car.constraint->ResetPointRadar();
        car.constraint->ResetPosition();
    } else if (!car.constraint->resetPosActive) {
        // The player's car is not moved here, and a reset flash already running is not started
        // again.
        UIManager::instance->PlayResetEffect();
    }
}

void CarRescue::FixedUpdate() {
    const bool racing = car->constraint->IsEnabled() && car->detectorActive;
    if (!racing) return;

    const Vec3 position = node().Position(), road = car->projector->Result().position;
    stuckFor_ += Time::Delta();
    // Headway is measured between points on the road, so spinning on the spot does not count.
    // Braking restarts the clock.
    if (car->isBraking || Distance(road, lastHeadway_) > kHeadway) {
        lastHeadway_ = road;
        stuckFor_ = 0;
    }

    const bool lost =
        position.y < road.y - kDeepestFall || CarConstraint::GetSurfaceDistance(position, road) > kFarthestStray;
    if (lost || stuckFor_ > patience) {
        stuckFor_ = 0;
        PutBack(*car);
    }
}

}  // namespace vantorq
