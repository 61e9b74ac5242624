/*
 * Binds the node's own projector to the race spline on waking, so TrackGenerator must have
 * registered by then.
 */
#include "track/road/SoftResetPoint.h"

#include "engine/spline/SplineProjector.h"
#include "track/road/TrackGenerator.h"

namespace vantorq {

void SoftResetPoint::Awake() {
    projector = node().Get<SplineProjector>();
    projector->SetSpline(TrackGenerator::instance->trackComputer);
}

}  // namespace vantorq
