#pragma once

#include "frame/flow/Main.h"
#include "race/drive/PlayerController.h"

namespace vantorq {

/// The player's car in the game scene.
inline PlayerController& PlayerCar() {
    return *Main::instance->playerController;
}

}  // namespace vantorq
