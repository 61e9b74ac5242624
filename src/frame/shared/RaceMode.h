#pragma once

namespace vantorq {

/// The two kinds of race.
enum class RaceMode { Regular, Drift };

}  // namespace vantorq
