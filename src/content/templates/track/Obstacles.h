#pragma once

namespace vantorq {

class Node;

/// Builders of what is in the cars' way; see FeatureKind.
namespace features {

// Heavy things that cost a car much of its speed.
void Barrier(Node& site);
void Barrels(Node& site);
void Boulder(Node& site);
void HayBales(Node& site);
void Container(Node& site);
/// A barrier with flashing lamps.
void Roadworks(Node& site);

// Light things that are fun to hit.
void Cones(Node& site);
void Crates(Node& site);
void Post(Node& site);

// Things that move. All but the SUV belong on the centre line, and leave the outer lanes clear at least half the time.
void Forklift(Node& site);
void Tractor(Node& site);
void Suv(Node& site);
void Turbine(Node& site);
void Pendulum(Node& site);

/// Puts the player back to the last reset point.
void SpikeTrap(Node& site);
// These two span the road, and belong where it runs along +z.
void TollPlaza(Node& site);
void MallFront(Node& site);

}  // namespace features

}  // namespace vantorq
