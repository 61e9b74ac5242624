#pragma once

namespace vantorq {

/// How hard the coming race is.
enum class GameDifficulty { VeryHard, Hard, Fair, Easy, ExtraEasy };

}  // namespace vantorq
