#pragma once

namespace vantorq {

class Node;

/// Builders of what throws a car about or holds it down; see FeatureKind. All but the crest belong on a straight.
namespace features {

void Jump(Node& site);
/// A jump that flips the player's car.
void StuntJump(Node& site);
void BoostPad(Node& site);
void Spring(Node& site);
/// A spring that flips the player's car.
void StuntSpring(Node& site);
/// Unseen: keeps the player's car on the road over a hilltop.
void Crest(Node& site);

}  // namespace features

}  // namespace vantorq
