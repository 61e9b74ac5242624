#include "race/boosters/RocketBase.h"

#include "engine/physics/Collider.h"
#include "race/ai/AIController.h"
#include "race/ai/AIManager.h"
#include "race/drive/PlayerCar.h"
#include "race/powerups/Collectible.h"
#include "race/powerups/Rocket.h"

namespace vantorq {

void RocketBase::Awake() {
    if (!instance) instance = this;
}

// Run by the car, since the base itself is hidden unless it was taken as a booster.
void RocketBase::CallTripleRocketFire() {
    PlayerCar().StartRoutine(TripleRocketFire());
}

Routine RocketBase::TripleRocketFire() {
    co_await Seconds(0.25f);
    for (int i = 0; i < rocketCount; ++i) {
        PlayerController& player = PlayerCar();
        Node& shot = Instantiate(rocket, player.node().Position(), kNoRotation);
        // A rocket beyond the last rival finds a target for itself.
        const auto& rivals = AIManager::instance->aiCars;
        if (i < std::ssize(rivals)) shot.Get<Rocket>()->shootTarget = rivals[i]->node();
        shot.Get<Collectible>()->Collect(*shot.Get<Collider>(), player);
        co_await Seconds(0.5f);
    }
}

}  // namespace vantorq
