/*
 * Answers a car-tagged body entering the trigger with two water effects, placed at the car's x and
 * z but at this node's own height.
 */
#include "track/road/SoftReset.h"

#include "engine/physics/Collider.h"
#include "frame/effects/FXManager.h"
#include "frame/shared/Tags.h"

namespace vantorq {

void SoftReset::OnTriggerEnter(Collider& other) {
    constexpr float kSplashTime = 2;
    if (!other.node().HasTag(Tags::kCar)) return;
    const Vec3 car = other.node().Position();
    for (FX splash : {FX::BubbleWaterExp, FX::WaterMuzzle}) {
        FXManager::PlayFX(splash, &node(), {car.x, node().Position().y, car.z}, kSplashTime);
    }
}

}  // namespace vantorq
