#pragma once

namespace vantorq {

class DiamondManager;
class GraphicsSettingsManager;
class MoneyManager;
class Node;
class UIManager;

/// The loader with its screen, which starts out showing.
Node& MakeLoadingScreen();
Node& MakeVideoSpot();

/// UIManager with the settings button and the level's number. Whatever is added under its `mainCanvasGroup` fades and
/// hides with it.
Node& MakeMainHud();
/// The money and gem counters and all that flies to them.
void AddCurrencyBar(UIManager& hud, MoneyManager& money, DiamondManager& gems);
/// The crash flash and the prompt that follows a video.
Node& MakeHudOverlays(UIManager& hud);
/// Starts hidden. With the developer tools on, it also holds the graphics switches and the screenshot button.
Node& MakeSettingsPanel(UIManager& hud, GraphicsSettingsManager& graphics);

}  // namespace vantorq
