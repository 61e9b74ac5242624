#pragma once

namespace vantorq {

class Node;
class RankUI;

// The two halves of the tag that floats over a rival. Its middle is on the anchor.
RankUI& AddRivalRank(Node& anchor);
void AddRivalName(Node& anchor);

/// The gap to the challenger, over the player's car. Its origin is the car's.
Node& MakePlayerDragCanvas();

}  // namespace vantorq
