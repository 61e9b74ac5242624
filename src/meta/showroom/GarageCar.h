#pragma once

#include <span>

#include "engine/core/Ref.h"

namespace vantorq {
class Node;
struct TirePositionData;
}  // namespace vantorq

/// A bare body on show, without the build that normally carries its wheels.
namespace vantorq::GarageCar {

/// The wheels run front left, front right, rear left, rear right, and share the body's space.
void InstallWheels(const TirePositionData& tireData, std::span<const Ref<Node>> wheels);

}  // namespace vantorq::GarageCar
