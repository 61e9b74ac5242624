#pragma once

namespace vantorq {

class Node;

/// The showroom with its own hall, camera and panel. Its root carries the VantorqGarage::GarageManager.
Node& MakeShowroom();

}  // namespace vantorq
