/*
 * Fills one card of the two-car selection and locks its buy control by the gem balance. The panel
 * passes in the car, its cost and whether it is the better one; these are stored first, because
 * the texts, the skill icon and the lock are worked out from them. A purchase hands the same
 * values to the level manager.
 */
#include "meta/showroom/CarSelectionButton.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/data/Data.h"
#include "frame/store/PreferenceManager.h"
#include "meta/showroom/CarLevelManager.h"
#include "race/flow/RaceDifficultyManager.h"

namespace vantorq {

void CarSelectionButton::SetUpButton(int carId, int cost, bool isBetterCar) {
    carId_ = carId;
    cost_ = cost;
    isBetterCar_ = isBetterCar;
    // An id without data leaves the name, picture and skill icon as they were, while the cost and
    // lock still change.
    if (const CarData* car = Data::GetCarData(carId)) {
        carName->SetText(car->name);
        carImg->sprite = car->image;
        UpdateSkillType(car->skillType);
    }
    costText->SetText(cost <= 0 ? "FREE" : std::to_string(cost));
    UpdateCarSpeedText();
    UpdateButtonStatus();
}

void CarSelectionButton::UpdateCarSpeedText() {
    const GameDifficulty rating = isBetterCar_ ? GameDifficulty::ExtraEasy : GameDifficulty::Easy;
    // The enum value is the index, so the colours must stand in the order of GameDifficulty.
    raceDifficultyImg->color = RaceDifficultyManager::instance->difficultyColors[static_cast<size_t>(rating)];
    raceDifficultyText->SetText(isBetterCar_ ? "EXTRA\nEASY" : "EASY");
    carSpeedText->SetText(isBetterCar_ ? "<color=#00ff00>20%</color> <color=#ffffff>FASTER</color>"
                                       : "<color=#dddddd>DEFAULT SPEED</color>");
}

void CarSelectionButton::UpdateSkillType(CollectibleType skill) {
    // The two enums are matched by name, not by value. A skill without a namesake gets an empty
    // sprite, which hides the icon; the default car hides it in any case.
    const std::optional<SkillType> namesake = EnumFromName<SkillType>(EnumName(skill));
    const Sprite icon = namesake ? CarLevelManager::instance->skillImages[*namesake] : Sprite();
    skillTypeImg->sprite = icon;
    skillTypeImg->node().SetActive(isBetterCar_ && icon);
}

void CarSelectionButton::UpdateButtonStatus() {
    SetLock(PreferenceManager::GetDiamond() >= cost_);
}

// True opens the control. Gems equal to the cost are enough.
void CarSelectionButton::SetLock(bool affordable) {
    constexpr float kLockedAlpha = 0.5f;
    purchaseCanvas->alpha = affordable ? 1 : kLockedAlpha;
    purchaseButton->interactable = affordable;
}

void CarSelectionButton::OnPurchase() {
    CarLevelManager::instance->PurchaseCar(carId_, cost_, isBetterCar_);
}

void CarSelectionButton::OnWatchRV() {
    ADManager::instance->OnFreeCarAdClicked();
}

}  // namespace vantorq
