#pragma once

#include "engine/scene/Node.h"

namespace vantorq {

class FeverMode;
class MergeUI;
class ModInfoRenderer;

/// The buy bar and the race button. Its root carries the MergeUI.
Node& MakeMergeHud();
void AddBuyBar(Node& canvas, MergeUI& hud);
void AddRaceButton(Node& canvas, MergeUI& hud);
/// The fitted levels, either side of the car's slots.
Node& AddStatLabels(Node& canvas, ModInfoRenderer& info);

/// The FeverMode with its two bars.
Node& MakeFever();
Node& MakeFeverOffer();
Node& MakeUnlockBanner();

}  // namespace vantorq
