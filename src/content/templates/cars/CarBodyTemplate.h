#pragma once

#include "engine/scene/Node.h"
#include "merge/car/TransformData.h"

namespace vantorq {

/// The body of the catalogue car with that id (from 1): CarBody, MeshRenderer and a box collider on the root, and a
/// TransformDataManager on a child.
Node& MakeCarBody(int carId);

/// A loose wheel of that tire level (0 is the stock one), with its outer face towards +x.
Node& MakeWheel(int tireLevel);

}  // namespace vantorq
