/*
 * Totals the rewards between the last recorded purchase and the present level, and swaps the
 * player's car for a given one.
 */
#include "meta/showroom/CarHandover.h"

#include "frame/data/Data.h"
#include "frame/economy/DiamondManager.h"
#include "frame/flow/Main.h"
#include "frame/store/PreferenceManager.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarModifier.h"
#include "race/drive/PlayerCar.h"

namespace vantorq {

int GetTotalRewardSinceLastCar() {
    return DiamondManager::CalculateTotalReward(PreferenceManager::GetLastCarPurchaseLevel(),
                                                PreferenceManager::GetFakeLevel());
}

void HandOverCar(int carId) {
    constexpr float kFlashSeconds = 0.5f;
    // Activated before the load, which is given no car id of its own.
    Data::playerData.ActivateCar(carId, true);
    PlayerController& car = PlayerCar();
    Main::LoadCar(car);
    // Comes after the load so that the flash falls on the new body.
    car.carModifier->ActiveBodyScript()->Highlight(kWhite, true, CurveType::Bell, kFlashSeconds);
}

}  // namespace vantorq
