#pragma once

// What the showroom and the two-car selection have in common.
namespace vantorq {

/// The gems that the levels since the last recorded purchase were worth: the measure of all car prices.
int GetTotalRewardSinceLastCar();
/// Makes a car the player's, saves that, and puts its body on the road with a flash.
void HandOverCar(int carId);

}  // namespace vantorq
