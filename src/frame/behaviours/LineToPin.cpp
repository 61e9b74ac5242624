/*
 * Redraws a two-point line each frame, from the node to a point 0.1 below the pin's position.
 */
#include "frame/behaviours/LineToPin.h"

#include "engine/render/effects/LineRenderer.h"

namespace vantorq {

void LineToPin::OnEnable() {
    line_ = node().Get<LineRenderer>();
}

void LineToPin::Update() {
    constexpr Vec3 kPinFoot{0, -0.1f, 0};
    // Without a pin, or with the line disabled, the last points stay.
    if (pin && line_->IsEnabled()) line_->points = {node().Position(), pin->Position() + kPinFoot};
}

}  // namespace vantorq
