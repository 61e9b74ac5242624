/*
 * Shows the two-car panel and keeps it in step with the gem balance. Opening blocks input to the
 * merge board, deals both cards from car level data, and then refreshes the gem label, the cards'
 * locks and the video offer. That order matters, because the locks and the offer read costs which
 * the cards only hold once they are set up.
 */
#include "meta/showroom/CarLevelSelectionUI.h"

#include <fmt/core.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "frame/ads/ADManager.h"
#include "frame/data/Data.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "meta/showroom/CarHandover.h"
#include "meta/showroom/CarLevelManager.h"
#include "meta/showroom/CarSelectionButton.h"

namespace vantorq {
namespace {

constexpr int kLargestVideoReward = 5;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void CarLevelSelectionUI::UpdateButtons() {
    if (!instance) return;
    instance->UpdateGemLabel();
    // The gem label follows the balance even while the panel is closed; the cards and the video
    // offer wait until it opens.
    if (!instance->isActive) return;
    instance->car1->UpdateButtonStatus();
    instance->car2->UpdateButtonStatus();
    instance->UpdateVideoOffer();
}

// Both cars are free on level 1. After that, a total reward of 12 makes the default car cost 12
// and the better one 13.
int CarLevelSelectionUI::CalculateCost(int carOrder, int carLevel) {
    return carLevel == 1 ? 0 : Helper::SaturatingAdd(carOrder, GetTotalRewardSinceLastCar());
}

void CarLevelSelectionUI::SetActive(bool activate) {
    isActive = activate;
    MergeController::instance->allowInput = !activate;
    if (activate) {
        SetUpCarButtons(CarLevelManager::instance->currentCarLevel);
        SetUpActiveCar();
        hardCurrencyAdButton.Init();
        UpdateButtons();
        // The canvas must be on before the fade in. On closing it stays on until the fade has
        // ended.
        node().Get<Canvas>()->SetEnabled(true);
    }
    // A second tap during the fade must not buy a second car.
    node().Get<CanvasGroup>()->interactable = activate;
    SetGroupAlpha(activate ? 1 : 0);
}

void CarLevelSelectionUI::SetGroupAlpha(float alpha) {
    CanvasGroup& group = *node().Get<CanvasGroup>();
    // A closing fade that is still running would otherwise switch the canvas off after a quick
    // reopening.
    Tween::StopAll(group);
    UiTween::Fade(group, alpha, kFadeSeconds).SetEase(Ease::Linear).OnComplete([this, alpha] {
        node().Get<Canvas>()->SetEnabled(alpha > 0);
    });
}

void CarLevelSelectionUI::OnHardAdClicked() {
    ADManager::instance->targetDiamondAmount = hardRV_amount;
    ADManager::instance->OnHardCurrencyAdClicked();
}

int CarLevelSelectionUI::GetCheapestCarLevel() const {
    return car1->CarId();
}

void CarLevelSelectionUI::CheckHardCurrencyAdStatus() {
    if (isActive) hardCurrencyAdButton.UpdateStatus();
}

void CarLevelSelectionUI::UpdateGemLabel() {
    gemCountText->SetText(std::to_string(PreferenceManager::GetDiamond()));
}

void CarLevelSelectionUI::SetUpCarButtons(int carLevel) {
    const CarLevelData* row = Data::GetCarLevelData(carLevel + 1);
    // Without a row for the next level, both cards keep what they held.
    if (!row) return;
    car1->SetUpButton(row->offeredCarLevels.at(0), CalculateCost(0, carLevel), false);
    car2->SetUpButton(row->offeredCarLevels.at(1), CalculateCost(1, carLevel), true);
}

void CarLevelSelectionUI::SetUpActiveCar() {
    const CarData* car = Data::GetActiveCarData();
    if (!car) return;
    currentCarImg->sprite = car->image;
    currentCarName->SetText(car->name);
    currentCarSpeedText->SetText(
        fmt::format("<size=+5>{}</size> mp/h", CarLevelManager::CalculateCarSpeed(car->level)));
}

void CarLevelSelectionUI::UpdateVideoOffer() {
    // Measured against the better car, the dearer of the two. At a cost of 13, a player with 6
    // gems lacks 7 and is offered 5, and one with 11 is offered 2.
    const int shortfall = car2->Cost() - PreferenceManager::GetDiamond();
    hardCurrencyAdButton.SetActive(shortfall > 0);
    if (shortfall <= 0) return;
    hardRV_amount = std::min(shortfall, kLargestVideoReward);
    hardRvButtonText->SetText(fmt::format("FREE +{}", hardRV_amount));
}

}  // namespace vantorq
