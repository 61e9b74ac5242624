/*
 * Reports the showroom as open only while its manager exists and the manager's node is active in
 * the hierarchy.
 */
#include "content/panels/ShownWhile.h"

#include "meta/showroom/GarageManager.h"

namespace vantorq {

bool IsShowroomOpen() {
    const auto& showroom = VantorqGarage::GarageManager::instance;
    return showroom && showroom->node().IsActiveInHierarchy();
}

}  // namespace vantorq
