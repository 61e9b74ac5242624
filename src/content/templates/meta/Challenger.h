#pragma once

namespace vantorq {

class Node;

/// The challenger's manager, with the car's template and the canvas of the race.
Node& MakeChallenger();

}  // namespace vantorq
