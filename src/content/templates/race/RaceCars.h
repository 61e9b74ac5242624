#pragma once

namespace vantorq {

class Node;
class SceneBuilder;

/// The node "Player Car". `hud` takes the gauges of its power-ups.
Node& MakePlayerCar(SceneBuilder& scene, Node& hud);
Node& MakeRivalCar();

}  // namespace vantorq
