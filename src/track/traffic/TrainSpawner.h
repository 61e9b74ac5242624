#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// On waking, puts a row of carriages on the spline of its node.
class TrainSpawner : public Component {
public:
    /// Carries a Train.
    Template trainParent;
    /// One more than the number of carriages.
    int trainCount = 0;
    float trainSpeeds = 50;
    /// Where the first carriage stands, and how much further on each next one, as shares of the line.
    double percent = 0;
    double percentPlusVal = 0;

private:
    void Awake() override;
};

}  // namespace vantorq
