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

void TrainSpawner::Awake() {
    Spline& line = *node().Get<Spline>();
    for (int i = 1; i < trainCount; ++i) {
        Instantiate(trainParent, &node()).GetInChildren<Train>()->SetOff(line, percent, trainSpeeds);
        percent += percentPlusVal;
    }
}

}  // namespace vantorq
