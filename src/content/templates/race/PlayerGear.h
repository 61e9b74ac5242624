#pragma once

namespace vantorq {

class Node;
class PlayerController;
class SceneBuilder;

// What the player's car has and a rival's has not. `hud` takes the gauges.

void AddWings(PlayerController& car, Node& hud);
void AddShield(PlayerController& car, Node& hud);
void AddBoosters(PlayerController& car);
void AddDriftGear(PlayerController& car, SceneBuilder& scene);
/// Dust, skid marks, wind, and the arrow that points back to the road.
void AddDrivingEffects(PlayerController& car);

}  // namespace vantorq
