#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// What the race cameras follow: a point a little ahead of the player's car that goes only part of the way with it
/// across the road. The finger steers toward a place on the screen, so this is what makes a drag pick a lane.
class ChaseAnchor : public Component {
public:
    /// How much of the car's offset from the road's middle the camera takes on.
    float sideShare = 0.57f;
    /// A drift is not steered by pointing, and swings wider.
    float driftSideShare = 0.75f;
    /// The same for its height above the road.
    float heightShare = 0.8f;

private:
    void LateUpdate() override;
};

}  // namespace vantorq
