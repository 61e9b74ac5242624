#pragma once

#include "engine/scene/Node.h"

namespace vantorq {

class CarModifier;
class InventoryManager;
class MergeUI;

/// The buy bar and the race button. Its root carries the MergeUI.
Node& MakeMergeHud();
void AddBuyBar(Node& canvas, MergeUI& hud);
void AddRaceButton(Node& canvas, MergeUI& hud);
/// The fitted parts that cannot be taken off, in a row with the car's slots. Gives the car its ModInfoRenderer.
Node& AddStatLabels(Node& canvas, CarModifier& car, InventoryManager& inventory);
/// Shows the part in the player's hand, over the rest of the HUD.
Node& MakeHeldPart();

/// The FeverMode with its two bars.
Node& MakeFever();
Node& MakeFeverOffer();
Node& MakeUnlockBanner();

}  // namespace vantorq
