#pragma once

namespace vantorq::StartFade {

// The panels at the start line come and go together. In seconds.
inline constexpr float kIn = 0.35f;
inline constexpr float kOut = 0.1f;

}  // namespace vantorq::StartFade
