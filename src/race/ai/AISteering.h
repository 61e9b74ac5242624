#pragma once

#include "race/steering/Steering.h"

namespace vantorq {

struct RaycastHit;

/// Steers a rival along the road at an offset from its middle, and changes that offset to pass what lies ahead.
class AISteering : public Steering {
public:
    /// To the right of the road's middle.
    float splineOffsetX = 0;
    /// How far ahead the rival aims; the farther, the wider and calmer its line.
    float inaccuracy = 20;
    /// How far ahead it looks for what is in its way.
    float sight = 60;
    LayerMask avoidLayer;
    bool log = false;

private:
    void FixedUpdate() override;

    void DetectObstacle(Vec3 direction);
    void Avoid(const RaycastHit& hit);
};

}  // namespace vantorq
