#pragma once

namespace vantorq {

class Node;

/// Builders of the sights along a road; see FeatureKind. They belong on the centre line.
namespace features {

void StartGantry(Node& site);
/// Wide enough for a road with verges.
void DriftGantry(Node& site);
void StartGrid(Node& site);
/// Glowing hoops over the next 60 units of a straight.
void Tunnel(Node& site);
void Railway(Node& site);
void Presses(Node& site);
void Chopper(Node& site);
void BigWheel(Node& site);
/// Boards of running arrows on both sides of a straight.
void ArrowBoards(Node& site);
void Bunting(Node& site);

}  // namespace features

}  // namespace vantorq
