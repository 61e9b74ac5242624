/*
 * Gives the three scenes fixed numbers, so callers need not repeat bare indices.
 */
#pragma once

namespace vantorq::SceneIndex {

inline constexpr int kLoading = 0;
inline constexpr int kGame = 1;
inline constexpr int kGarage = 2;

}  // namespace vantorq::SceneIndex
