#pragma once

namespace vantorq {

/// The kind of a weather preset. The game goes by the preset's name; the kind only sorts the presets.
enum class WeatherType { Biohazard, Blue, ClearSky, MorningDew, Night, PurpleSun, Rainy, Sunset, Day_a, Random };

}  // namespace vantorq
