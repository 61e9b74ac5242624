/*
 * Deals out identities after a short delay: each car gets a name, flag, score and rank through
 * ChangeInfoOP, and cars that belong to idle traffic are remembered. Outside races, FixedUpdate
 * then keeps the rank labels of those cars in step with their ranks. The running index makes each
 * further car rank better than the one before, until rank 1 is reached.
 */
#include "meta/ranking/LeaderboardManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "frame/flow/Main.h"
#include "frame/store/PreferenceManager.h"
#include "meta/ranking/CarInfoHandler.h"
#include "meta/traffic/IdleTrafficCar.h"
#include "meta/traffic/IdleTrafficCarsManager.h"
#include "race/flow/RankUI.h"

namespace vantorq {
namespace {

constexpr float kHandOutDelay = 0.1f;

}  // namespace

void LeaderboardManager::Awake() {
    if (!Instance) Instance = this;
}

void LeaderboardManager::FixedUpdate() {
    if (trafficCars_.empty() || Main::instance->Race) return;
    for (CarInfoHandler* car : trafficCars_) {
        // A pass changes only the number held by the car, so this poll is what carries it to the
        // label. The comparison avoids setting labels that are already right.
        if (car->rankUI->GetCurrentRank() != car->rank) car->rankUI->SetRank(car->rank);
    }
}

void LeaderboardManager::CallActiveOP() {
    After(kHandOutDelay, [this] { HandOutIdentities(); });
}

void LeaderboardManager::HandOutIdentities() {
    std::vector<CarInfoHandler*> cars = Scene::FindAll<CarInfoHandler>();
    std::ranges::reverse(cars);
    for (CarInfoHandler* car : cars) {
        ChangeInfoOP(*car);
        if (car->node().GetInParent<IdleTrafficCar>()) trafficCars_.push_back(car);
    }
    // This comes after the loop, so that every car has its identity, and the traffic list is full,
    // before the traffic manager acts.
    if (IdleTrafficCarsManager::Instance) IdleTrafficCarsManager::Instance->CarsDeActiveOP();
}

void LeaderboardManager::ChangeInfoOP(CarInfoHandler& car) {
    // The player's car uses up an index as well, which leaves a gap in the rivals' ranks.
    ++carIndex_;
    const int playerRank = PreferenceManager::GetPlayerRank();
    if (car.IsPlayer) {
        car.UpdateInfoOP(RankSlot::Type::Player, PreferenceManager::GetPlayerName(), GetPlayerFlag(),
                         PreferenceManager::GetPlayerScore(), playerRank);
        return;
    }
    // The index is 2 for the first car, so with the player at rank 50 the first car gets 48 and
    // the next 47. Close to the top, several cars can share rank 1.
    const int rank = std::max(1, playerRank - carIndex_);
    std::string name = GetRandomName();
    car.UpdateInfoOP(RankSlot::Type::Other, std::move(name), GetFlag(GetRandomFlagIndex()), 2 * rank, rank);
}

void LeaderboardManager::IdleTrafficCarInfoChanger(CarInfoHandler& car) const {
    std::string name = GetRandomName();
    // The two zeros tell UpdateInfoOP to keep the car's score and rank.
    car.UpdateInfoOP(RankSlot::Type::Other, std::move(name), GetFlag(GetRandomFlagIndex()), 0, 0);
}

std::string LeaderboardManager::GetRandomName() const {
    return Random::Pick(names);
}

int LeaderboardManager::GetRandomFlagIndex() const {
    return Random::Range(0, static_cast<int>(flags.size()));
}

Sprite LeaderboardManager::GetFlag(int index) const {
    return flags.at(std::clamp(index, 0, static_cast<int>(flags.size()) - 1));
}

Sprite LeaderboardManager::GetPlayerFlag() const {
    // The stored index counts from 1, so 3 picks the third flag, at position 2; 0 is treated as 1.
    return GetFlag(std::max(1, PreferenceManager::GetPlayerFlagIndex()) - 1);
}

}  // namespace vantorq
