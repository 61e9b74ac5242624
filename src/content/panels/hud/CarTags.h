#pragma once

namespace vantorq {

class Node;

/// The name and picture that float over a car. Its origin is the car's; its AICarUI still needs an `infoHandler`.
Node& MakeCarTag(bool traffic);
/// The gap to the challenger, over the player's car. Its origin is the car's.
Node& MakePlayerDragCanvas();

}  // namespace vantorq
