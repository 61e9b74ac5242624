#include "meta/traffic/IdleTrafficCarsManager.h"

#include "engine/core/Random.h"
#include "frame/data/CarData.h"
#include "frame/data/Data.h"
#include "frame/flow/Main.h"
#include "frame/store/PreferenceManager.h"
#include "meta/ranking/CarInfoHandler.h"
#include "meta/traffic/IdleTrafficCar.h"

namespace vantorq {
namespace {

/// The first car's place, its z measured from the player's, and the gap to each next one.
constexpr Vec3 kFirstSpawn{-6, 0.2f, 30};
constexpr float kSpawnGap = 10;
/// How many of the catalogue's cars are seen in traffic.
constexpr int kBodyCount = 25;
constexpr int kResetExtraSpeed = -1;

}  // namespace

void IdleTrafficCarsManager::Awake() {
    if (PreferenceManager::GetFakeLevel() == 1) {
        node().SetActive(false);
        return;
    }
    if (!Instance) Instance = this;

    Vec3 position = kFirstSpawn + kForward * Main::instance->playerObject->Position().z;
    for (const Template& make : carTemplates) {
        Node& car = Instantiate(make, position, kNoRotation, &node());
        // Ranks are handed out from the last car in the tree, and the nearest car must get the nearest rank.
        car.SetSiblingIndex(0);
        cars_.push_back(car.Get<IdleTrafficCar>());
        position.z += kSpawnGap;
    }
}

void IdleTrafficCarsManager::ActiveOP(bool active) {
    if (!active || Main::instance->Race) return;
    for (IdleTrafficCar* car : cars_) car->node().SetActive(true);
}

void IdleTrafficCarsManager::CarsDeActiveOP() {
    for (IdleTrafficCar* car : cars_) car->node().SetActive(false);
}

void IdleTrafficCarsManager::CarsSpeedUpdate() {
    for (IdleTrafficCar* car : cars_) car->UpdateSpeed();
}

void IdleTrafficCarsManager::CarsUIupdate() {
    for (IdleTrafficCar* car : cars_) car->handler->CallCompsUpdate();
}

void IdleTrafficCarsManager::UpdateExtraSpeed(int value) {
    extraSpeed = value == kResetExtraSpeed ? 0 : extraSpeed + value;
}

const CarData& IdleTrafficCarsManager::GetRandomCarBody() {
    return Data::allCarData.at(Random::Range(0, kBodyCount));
}

}  // namespace vantorq
