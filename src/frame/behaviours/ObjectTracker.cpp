/*
 * Detaches the node, measures its offset from the tracked one, and restores that offset after each
 * frame's updates.
 */
#include "frame/behaviours/ObjectTracker.h"

namespace vantorq {

void ObjectTracker::Start() {
    node().SetParent(nullptr);
    offset_ = node().Position() - trackedObj->Position();
}

void ObjectTracker::LateUpdate() {
    if (!trackedObj) return;
    const glm::bvec3 ignored(ignoreX, ignoreY, ignoreZ);
    node().SetPosition(glm::mix(trackedObj->Position() + offset_, node().Position(), ignored));
    // The offset itself does not turn with the tracked node.
    if (copyRotation) node().SetRotation(trackedObj->Rotation());
}

}  // namespace vantorq
