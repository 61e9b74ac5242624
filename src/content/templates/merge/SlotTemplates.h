#pragma once

namespace vantorq {

class MergeBoard;
class Node;

// These two add their slots to what is seen of the board, and to its list.
void AddCells(MergeBoard& board);
void AddCarSlots(MergeBoard& board);
/// Where a part that was won waits to be fitted. Hidden until then.
void AddRewardStage(Node& parent);

}  // namespace vantorq
