#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class SplineProjector;

/// A place to which a car that left the road is put back.
class SoftResetPoint : public Component {
public:
    /// The one on this node, bound to the race spline on waking.
    Ref<SplineProjector> projector;

private:
    void Awake() override;
};

}  // namespace vantorq
