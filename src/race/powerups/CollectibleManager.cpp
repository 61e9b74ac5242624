/*
 * Places loose pickups on the race spline and clears them away together through their common
 * parent.
 */
#include "race/powerups/CollectibleManager.h"

#include "engine/core/Random.h"
#include "engine/spline/SplinePositioner.h"
#include "frame/flow/Main.h"
#include "track/road/TrackGenerator.h"

namespace vantorq {

void CollectibleManager::Awake() {
    // The first manager to wake stays the instance.
    if (!instance) instance = this;
}

void CollectibleManager::DestroyAll() {
    if (collectibleParent) collectibleParent->Destroy();
}

void CollectibleManager::SpawnBooster(Node& booster, float dist) {
    // A pickup that already has a positioner is moved with it, so placing it twice does not add a
    // second one.
    auto* positioner = booster.Get<SplinePositioner>();
    if (!positioner) positioner = &booster.Add<SplinePositioner>();
    Spline* track = TrackGenerator::instance->trackComputer;
    positioner->SetSpline(track);
    positioner->SetPercent(track->PercentAt(dist));
    positioner->SetOffsetX(Random::Range(Main::instance->roadRange.minX, Main::instance->roadRange.maxX));
}

}  // namespace vantorq
