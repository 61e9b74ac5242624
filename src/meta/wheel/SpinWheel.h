#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// A plain spinner that turns its own node to one of its values at random. It pays nothing.
class SpinWheel : public Component {
public:
    std::vector<int> prize;
    std::vector<Curve> animationCurves;

    void Spin();

private:
    Routine Turn(int itemNumber, float duration, float endAngle);
};

}  // namespace vantorq
