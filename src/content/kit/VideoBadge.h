#pragma once

#include "content/kit/Kit.h"
#include "frame/ads/AdStatus.h"

namespace vantorq::kit {

/// The video icon of an offer, which fades while no video is ready.
AdStatus& AddVideoBadge(Parent parent, Placement at);

}  // namespace vantorq::kit
