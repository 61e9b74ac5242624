#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace vantorq {

class Node;

/// Where the things that the tutorial points at are on the screen, in pixels.
namespace ScreenPoint {

/// A cell, a car slot or a part.
Vec2 OnBoard(const Node& node);
/// Anything that the main camera sees.
Vec2 InWorld(const Node& node);
/// The middle of a piece of UI, whatever its canvas.
Vec2 OfUi(Node& node);
Vec2 OfCar();
/// None while the car is behind the main camera or beside the screen, as when the camera swings round.
std::optional<Vec2> CarInSight();

}  // namespace ScreenPoint

}  // namespace vantorq
