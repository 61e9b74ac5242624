#pragma once

#include "engine/core/Math.h"

namespace vantorq {

class EngineController;
class Node;

/// What the reactions to collisions and to triggers have in common.
namespace Impacts {

/// Sparks at `point` that fly along `direction`; those of the shield if `shielded`.
void ShowHit(Vec3 point, Vec3 direction, bool shielded);
/// Gives the object's body, if it has one, an impulse and a random spin.
void Kick(Node& object, Vec3 impulse);
/// The same after tearing the object off whatever holds it, and making it light.
void Fling(Node& object, Vec3 impulse);
/// A car has driven through a breakable prop that lies along `direction` from it.
void Smash(const EngineController& car, Node& prop, Vec3 point, Vec3 direction);

}  // namespace Impacts

}  // namespace vantorq
