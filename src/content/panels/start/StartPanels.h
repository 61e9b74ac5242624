#pragma once

namespace vantorq {

class Node;
class SceneBuilder;

// What lies between the merge screen and the start of a race.
void AddLevelSelectionPanel(SceneBuilder& scene);
void AddOtherPlayersPanel(Node& canvas);
void AddTapToStartPanel(Node& canvas);
void AddHeadStartPanel(Node& canvas);

}  // namespace vantorq
