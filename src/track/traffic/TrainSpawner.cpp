/*
 * Places each carriage before moving percent on: with trainCount 4, percent 0.1 and percentPlusVal
 * 0.02, three carriages stand at 0.1, 0.12 and 0.14.
 */
#include "track/traffic/TrainSpawner.h"

#include "engine/spline/Spline.h"
#include "track/traffic/Train.h"

namespace vantorq {

void TrainSpawner::Awake() {
    Spline& line = *node().Get<Spline>();
    for (int i = 1; i < trainCount; ++i) {
        Instantiate(trainParent, &node()).GetInChildren<Train>()->SetOff(line, percent, trainSpeeds);
        percent += percentPlusVal;
    }
}

}  // namespace vantorq
