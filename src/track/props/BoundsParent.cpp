/*
 * Looks up the renderers of the first two children on waking, then shifts both textures along x in
 * each frame while `offsetMove` is set.
 */
#include "track/props/BoundsParent.h"

#include "engine/render/MeshRenderer.h"

namespace vantorq {

void BoundsParent::Awake() {
    if (!instance) instance = this;
    left_ = node().Child(0).Get<MeshRenderer>();
    right_ = node().Child(1).Get<MeshRenderer>();
}

void BoundsParent::MaterialOffsetsAnim() {
    if (!offsetMove) return;
    for (MeshRenderer* board : {&*left_, &*right_}) board->material().textureOffset.x -= offsetSpeed * Time::Delta();
}

}  // namespace vantorq
