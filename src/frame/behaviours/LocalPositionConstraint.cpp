/*
 * Records the position on enabling, then restores the chosen axes after each frame's updates.
 */
#include "frame/behaviours/LocalPositionConstraint.h"

namespace vantorq {

void LocalPositionConstraint::OnEnable() {
    forced_ = node().Position();
}

void LocalPositionConstraint::LateUpdate() {
    // An axis set to true takes forced_.
    node().SetPosition(glm::mix(node().Position(), forced_, glm::bvec3(x, y, z)));
}

}  // namespace vantorq
