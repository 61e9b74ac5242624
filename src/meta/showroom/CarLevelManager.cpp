/*
 * Offers the player a better car at set levels and carries out the swap. HasOffer decides whether
 * the button shows; LevelUp, also reached when the experience bar fills, opens the selection, and
 * PurchaseCar pays, records the purchase and refreshes the display. currentCarLevel is kept in
 * step with the preference store and selects the next catalogue row.
 */
#include "meta/showroom/CarLevelManager.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/audio/SoundManager.h"
#include "frame/data/Data.h"
#include "frame/economy/DiamondManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/car/CarAnimator.h"
#include "meta/experience/PlayerExpManager.h"
#include "meta/showroom/CarHandover.h"
#include "meta/showroom/CarLevelSelectionUI.h"
#include "race/flow/RaceDifficultyManager.h"

namespace vantorq {
namespace {

constexpr int kFirstOfferLevel = 7;
constexpr int kLevelsBetweenOffers = 4;
constexpr int kCarsPerLevel = 2;

/// The default and the better car of the next car level; null past the last.
const std::vector<int>* NextCars(int carLevel) {
    const auto row = std::ranges::find(Data::allCarLevelData, carLevel + 1, &CarLevelData::level);
    return row != Data::allCarLevelData.end() && row->offeredCarLevels.size() > 1 ? &row->offeredCarLevels : nullptr;
}

}  // namespace

void CarLevelManager::Start() {
    currentCarLevel = PreferenceManager::GetCarLevel();
    Show();
}

// Prices start again from nothing after a purchase, so without this limit every car could be had in one sitting.
bool CarLevelManager::HasOffer() const {
    const int level = PreferenceManager::GetFakeLevel();
    // Levels 7, 11 and 15 pass. The first test is needed because level 3 gives -4 % 4 = 0 and
    // would pass too.
    if (level < kFirstOfferLevel || (level - kFirstOfferLevel) % kLevelsBetweenOffers != 0) return false;
    const std::vector<int>* cars = NextCars(currentCarLevel);
    // Nothing is offered unless the better car's id is above the active car's, nor again at a
    // level already marked as played.
    return cars && cars->back() > Data::playerData.GetActiveCarIndex() &&
           !PreferenceManager::GetGarageLevelIsPlayed(level);
}

void CarLevelManager::Show() {
    offerButton->SetActive(HasOffer());
    UpdateCarImages();
    UpdateCarLevelText();
}

void CarLevelManager::UpdateCarLevelText() {
    currentCarLevelText->SetText(fmt::format("LVL {}", currentCarLevel));
}

void CarLevelManager::UpdateCarImages() {
    if (const CarData* car = Data::GetActiveCarData()) currentCar->sprite = car->image;
    const std::vector<int>* cars = NextCars(currentCarLevel);
    if (const CarData* car = cars ? Data::GetCarData((*cars)[1]) : nullptr) nextCar->sprite = car->image;
}

void CarLevelManager::SetCarLevelCanvas(bool activate) {
    carLevelCanvas->SetActive(activate);
    PlayerExpManager::instance->SetCarLevelCanvas(activate);
}

void CarLevelManager::LevelUp() {
    CarLevelSelectionUI::instance->SetActive(true);
}

void CarLevelManager::PurchaseCar(int carId, int cost, bool isBetterCar) {
    // Comes before Show, which draws the active car's picture.
    HandOverCar(carId);
    DiamondManager::instance->SpendDiamond(cost);
    CarLevelSelectionUI::instance->SetActive(false);

    const int level = PreferenceManager::GetFakeLevel();
    // A free car leaves the start of the price count alone: with a purchase recorded at level 7
    // and a free car at 11, the price at 15 still counts from 7.
    if (cost > 0) PreferenceManager::SetLastCarPurchaseLevel(level);
    // Set before Show, which could otherwise bring up the offer again at this level.
    PreferenceManager::SetGarageLevelIsPlayed(level, true);
    // Integer division puts both cars of a pair on one level: ids 4 and 5 give 3.
    currentCarLevel = carId / kCarsPerLevel + 1;
    PreferenceManager::SetCarLevel(currentCarLevel);

    Show();
    CarAnimator::instance->PlayCarLevelUp();
    SoundManager::Play(SoundFX::Assemble);
    RaceDifficultyManager::instance->ForceDifficulty(isBetterCar ? GameDifficulty::ExtraEasy : GameDifficulty::Easy);
    if (isBetterCar) PreferenceManager::IncreaseSkillCount(1);
}

void CarLevelManager::PurchaseFreeCar() {
    PurchaseCar(CarLevelSelectionUI::instance->GetCheapestCarLevel(), 0, false);
}

Routine CarLevelManager::FillLerpQueue() {
    constexpr float kFillSeconds = 0.3f, kPauseSeconds = 0.6f;
    while (true) {
        while (fillLerpQueue.empty()) co_await NextFrame();
        const float rate = fillLerpQueue.front();
        fillLerpQueue.pop_front();
        StartRoutine(FillLerp(rate, kFillSeconds));
        // The pause is longer than the fill, so one fill has ended before the next rate is taken.
        co_await Seconds(kPauseSeconds);
        // Only a rate of exactly 1 empties the bar and opens the selection; 0.99 just moves the
        // bar.
        if (rate != 1) continue;
        xpFill->SetFill(0);
        LevelUp();
    }
}

// The bar only ever grows, or empties.
Routine CarLevelManager::FillLerp(float rate, float duration) {
    const float target = fillCurve.Evaluate(rate);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float fill = Lerp(xpFill->Fill(), target, elapsed / duration);
        if (fill == 0 || fill > xpFill->Fill()) xpFill->SetFill(fill);
        co_await NextFrame();
    }
    if (rate > xpFill->Fill()) xpFill->SetFill(target);
}

}  // namespace vantorq
