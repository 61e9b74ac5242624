#pragma once

#include "engine/scene/Node.h"

namespace vantorq {

/// How far a body sits behind the origin of its car's build, in whose frame its wheels and parts are placed. To put
/// a wheel under the body itself, add this to its z.
inline constexpr float kBodySetback = 0.256f;

/// The body of the catalogue car with that id (from 1): CarBody, MeshRenderer and a box collider on the root, and a
/// TransformDataManager on a child.
Node& MakeCarBody(int carId);

/// A loose wheel of that tire level (0 is the stock one), with its outer face towards +x.
Node& MakeWheel(int tireLevel);

}  // namespace vantorq
