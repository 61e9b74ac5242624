#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace vantorq {

class CarModifier;

/// Whose car it is. Only the player's and the shop's are animated; only the player's has level labels and fever
/// effects.
enum class CarRole { Player, Rival, Shop };

/// What a car's own template still has to wire up. The lists run front left, front right, rear left, rear right.
struct CarBuild {
    CarModifier& modifier;
    /// The parent of the visible wheels.
    Node& wheels;
    /// For the TireSpinner. Each tire has one child, its hub, which on the left is turned half round.
    std::vector<Ref<Node>> tires, calipers;
    /// Empty nodes at the wheels' centres, outside all that is animated, for the physics wheels.
    std::vector<Ref<Node>> colliders;
};

/// Gives a car that has not woken yet its CarModifier, with a model for every part at every level, its wheels and its
/// brake lights. The body comes with CarModifier::SpawnCarBody, which also places all of these.
CarBuild AddCarBuild(Node& car, CarRole role);

}  // namespace vantorq
