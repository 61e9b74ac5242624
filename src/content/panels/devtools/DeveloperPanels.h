#pragma once

namespace vantorq {

class Node;
class SceneBuilder;

/// The canvas of the loading scene that holds the tuning editor.
Node& MakeTuningEditor();
/// The game scene's developer button, menu, steering panel and fake video.
void AddDeveloperMenu(SceneBuilder& scene);
/// The value overlay and the on-screen log, empty until something reports to them.
Node& MakeDeveloperOverlays();

}  // namespace vantorq
