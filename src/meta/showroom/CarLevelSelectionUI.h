#pragma once

#include "engine/scene/Component.h"
#include "merge/hud/AdButton.h"

namespace vantorq {

class CarSelectionButton;
class Image;
class Label;

/// The panel that offers a default car and a better one. Its node also carries its Canvas and CanvasGroup.
class CarLevelSelectionUI : public Component {
public:
    static inline Ref<CarLevelSelectionUI> instance;

    /// The default car, and the better one.
    Ref<CarSelectionButton> car1, car2;
    Ref<Image> currentCarImg;
    Ref<Label> currentCarName, currentCarSpeedText, gemCountText;
    AdButton hardCurrencyAdButton;
    Ref<Label> hardRvButtonText;

    /// Gems that the panel's video pays.
    int hardRV_amount = 1;
    bool isActive = false;

    /// Follows a change of the gem balance, if the scene has the panel.
    static void UpdateButtons();
    /// `carOrder` is 0 for the default car and 1 for the better one.
    static int CalculateCost(int carOrder, int carLevel);

    void SetActive(bool activate);
    void OnHardAdClicked();
    /// The id of the default car.
    int GetCheapestCarLevel() const;

private:
    void Awake() override { instance = this; }
    void Update() override { CheckHardCurrencyAdStatus(); }
    void CheckHardCurrencyAdStatus();
    void SetGroupAlpha(float alpha);
    void UpdateGemLabel();
    void SetUpCarButtons(int carLevel);
    void SetUpActiveCar();
    void UpdateVideoOffer();
};

}  // namespace vantorq
