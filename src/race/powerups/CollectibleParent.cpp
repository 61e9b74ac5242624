/*
 * Thins out the slot with the same helper that the obstacles use.
 */
#include "race/powerups/CollectibleParent.h"

#include "track/obstacles/ObstacleParent.h"

namespace vantorq {

void CollectibleParent::Awake() {
    KeepOneRandomChild(node());
}

}  // namespace vantorq
