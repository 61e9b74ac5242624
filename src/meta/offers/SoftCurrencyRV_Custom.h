#pragma once

#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"

namespace vantorq {

class AdStatus;
class Button;
class CanvasGroup;
class Image;
class Label;

/// Offers money for a video, for a few seconds, when the player runs low.
class SoftCurrencyRV_Custom : public Component {
public:
    static inline Ref<SoftCurrencyRV_Custom> instance;

    /// The offer is showing.
    bool active = false;

    Ref<Button> rvButton;
    Ref<Node> durationBarParent;
    Ref<Image> rvDurationBar;
    /// The bar's colour over its life, 0..1.
    Gradient gradient;
    Ref<Label> currenyText;
    Ref<CanvasGroup> group;
    Ref<AdStatus> adStatus;

    void SetActiveIncomeRV(bool shown);
    void OnClick();

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    static bool IsMoneyLow();
    void SetLoadingState(bool videoReady);
    void ShowReward();
    Routine SetTimerOnRV();

    /// Seconds since the offer last closed.
    float timer_ = 0;
};

}  // namespace vantorq
