#pragma once

namespace vantorq {

class CarLevelManager;
class GarageButton;
class GarageManager;
class Label;
class Node;
class TimeEventsManager;
namespace VantorqGarage {
class GarageManager;
}

// The game scene.
void AddShowroomPanel(VantorqGarage::GarageManager& showroom);
Node& MakeCarSelectionPanel(GarageButton& garage);
/// These three go down the left edge of a merge-screen canvas. The teaser hands back its level text.
GarageButton& AddGarageButton(Node& canvas);
Label& AddNewCarTeaser(Node& canvas);
void AddCarOffer(Node& canvas, CarLevelManager& carLevel);

// The car shop.
void AddShopPanel(GarageManager& shop, TimeEventsManager& timers);
void AddCarStats(Node& canvas, GarageManager& shop);
Node& MakeShopEntry();

}  // namespace vantorq
