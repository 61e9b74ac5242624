#pragma once

#include "engine/scene/Component.h"
#include "frame/shared/CollectibleType.h"

namespace vantorq {

class Button;
class CanvasGroup;
class Image;
class Label;

/// One of the two cars of the selection panel.
class CarSelectionButton : public Component {
public:
    Ref<Image> carImg, skillTypeImg, raceDifficultyImg;
    Ref<Label> carName, carSpeedText, raceDifficultyText, costText;
    Ref<Button> purchaseButton;
    /// Dims the buy control.
    Ref<CanvasGroup> purchaseCanvas;

    void SetUpButton(int carId, int cost, bool isBetterCar);
    /// Locks the buy control while the gems do not cover the cost.
    void UpdateButtonStatus();
    int CarId() const { return carId_; }
    int Cost() const { return cost_; }

    void OnPurchase();
    void OnWatchRV();

private:
    void SetLock(bool affordable);
    void UpdateCarSpeedText();
    void UpdateSkillType(CollectibleType skill);

    int carId_ = 0;
    int cost_ = 0;
    bool isBetterCar_ = false;
};

}  // namespace vantorq
