/*
 * Adds the video icon and lets an AdStatus on its own node drive it.
 */
#include "content/kit/VideoBadge.h"

namespace vantorq::kit {

AdStatus& AddVideoBadge(Parent parent, Placement at) {
    Image& icon = AddIcon(parent, at, "video");
    AdStatus& status = icon.node().Add<AdStatus>();
    status.icon = icon;
    return status;
}

}  // namespace vantorq::kit
