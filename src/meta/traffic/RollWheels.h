#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace vantorq {

/// A frame's turn for the wheels of a car that only ever drives straight down the idle road.
inline void RollWheels(std::span<const Ref<Node>> wheels, float degreesPerSecond) {
    const Quat turn = AngleAxis(degreesPerSecond * Time::Delta(), kRight);
    for (Node* wheel : wheels) wheel->SetRotation(turn * wheel->Rotation());
}

}  // namespace vantorq
