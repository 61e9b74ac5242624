/*
 * Stands a carriage on its line at speed 0 and has a timer set the real speed half a second later;
 * the speed is captured by value because SetOff has returned by then.
 */
#include "track/traffic/Train.h"

#include "engine/spline/SplineFollower.h"

namespace vantorq {

void Train::SetOff(Spline& line, double startPercent, float speed) {
    constexpr float kWait = 0.5f;
    follower->speed = 0;
    follower->SetSpline(&line);
    follower->SetPercent(startPercent);
    After(kWait, [this, speed] { follower->speed = speed; });
}

}  // namespace vantorq
