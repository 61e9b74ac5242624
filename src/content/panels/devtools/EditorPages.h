#pragma once

namespace vantorq {

class EditorPage;
class Node;

// The parts of the tuning editor. A page's component sits on `page`, which stays active so that it wakes with the
// shell; what is seen of it goes into `view`, which the tabs show and hide.

/// The grid lies below the required-parts and difficulty pages, from this far down their views.
inline constexpr float kLevelGridTop = 880;

EditorPage& AddRewardPage(Node& page, Node& view);
EditorPage& AddRequiredPartsPage(Node& page, Node& view);
EditorPage& AddDifficultyPage(Node& page, Node& view);
EditorPage& AddGamePage(Node& page, Node& view);
EditorPage& AddAdsPage(Node& page, Node& view);
void AddLevelGrid(Node& page, Node& view);

}  // namespace vantorq
