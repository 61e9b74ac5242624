/*
 * Checks the distance to the player's car in each frame and, once it is below 25, turns the arms a
 * quarter turn in opposite directions.
 */
#include "track/obstacles/TollGates.h"

#include "engine/animation/Tween.h"
#include "frame/flow/Main.h"

namespace vantorq {
namespace {

constexpr float kOpeningDistance = 25;
constexpr float kOpeningTime = 1.25f;

}  // namespace

void TollGates::Start() {
    player_ = Main::instance->playerObject;
}

void TollGates::DistanceController() {
    if (Distance(node().Position(), player_->Position()) >= kOpeningDistance) return;
    Tween::Rotate(*left, {0, 0, -90}, kOpeningTime).SetEase(Ease::Flash);
    Tween::Rotate(*right, {0, 0, 90}, kOpeningTime).SetEase(Ease::Flash);
    // Ends the updates, so that the next frame does not start the tweens again.
    SetEnabled(false);
}

}  // namespace vantorq
