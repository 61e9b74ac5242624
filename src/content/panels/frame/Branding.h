#pragma once

#include "content/kit/Kit.h"

namespace vantorq {

/// The game's name, 3.2 times as wide as it is high.
Image& AddLogo(kit::Parent parent, Placement at);
/// Covers the parent with a road that runs into the sunset, and stops presses.
void AddSunsetRoad(kit::Parent parent);
/// The part of that picture above the sun, where a title is centred on a screen of any length.
Node& AddOpenSky(kit::Parent parent);
/// A fully fitted car on that road, which rolls in whenever it is shown. Hands back the picture.
Image& AddShowCar(kit::Parent parent, int carId);
Sprite FittedCarPicture(int carId);

}  // namespace vantorq
