#pragma once

namespace vantorq {

class Node;
class SceneBuilder;

// What the player sees and presses while racing.
void AddRaceProgressBar(Node& canvas);
void AddDriftProgressBar(Node& canvas);
void AddSpeedometer(Node& canvas);
void AddTopSpeedWidget(Node& canvas);
void AddDriftCanvas(Node& canvas);
void AddNosCanvas(Node& canvas);

/// The merge screen's way into the skill tree.
void AddSkillsButton(SceneBuilder& scene);

}  // namespace vantorq
