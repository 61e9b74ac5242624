#pragma once

namespace vantorq::Haptics {

/// Shakes the device, if it can be shaken. `strength` is 0..1.
void Rumble(float strength, float seconds);

}  // namespace vantorq::Haptics
