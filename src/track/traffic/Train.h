#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Spline;
class SplineFollower;

/// One carriage. It waits a moment at its place on the line, so that a whole row sets off together.
class Train : public Component {
public:
    Ref<SplineFollower> follower;

    void SetOff(Spline& line, double startPercent, float speed);
};

}  // namespace vantorq
