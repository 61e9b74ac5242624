#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// What the race cameras follow: a point a little ahead of the player's car that goes only part of the way with it
/// across the road. The finger steers toward a place on the screen, so this is what makes a drag pick a lane.
class ChaseAnchor : public Component {
public:
    /// How much of the car's offset from the road's middle the camera takes on.
    float sideShare = 0.5f;
    /// The camera trails a swerve by this many seconds of it, which calms the steering at speed.
    float swerveLag = 0.05f;
    /// How much it takes on of the car's height above the road.
    float heightShare = 0.8f;

private:
    void LateUpdate() override;

    float trail_ = 0;
};

}  // namespace vantorq
