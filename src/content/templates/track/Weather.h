#pragma once

namespace vantorq {

class Node;

/// The sky, the sun and the fog of each level, the skyline that rises out of that fog, and the rain.
Node& MakeWeather();

}  // namespace vantorq
