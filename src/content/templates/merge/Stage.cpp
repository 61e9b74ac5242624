/*
 * Turns sizes in the stage's canvas units into world canvases and trigger patches.
 */
#include "content/templates/merge/Stage.h"

#include "content/kit/Kit.h"
#include "engine/physics/Collider.h"

namespace vantorq {

Canvas& stage::AddCanvas(Node& parent, Vec3 position, Vec2 size) {
    return kit::AddWorldCanvas(parent, "Canvas", position, size, size.x / kUnits);
}

void stage::AddHitArea(Node& node, Vec2 seen, Vec3 center) {
    const Vec2 extent = Extent(seen);
    // Only the node's own scale is divided out, so set that first.
    node.Add<BoxCollider>(Vec3(extent.x, 0.02f, extent.y) / node.Scale(), center).SetTrigger();
}

}  // namespace vantorq
