#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class AdStatus;
class Button;
class CanvasGroup;
class Label;

/// The panel after a fever: tells what it earned and offers a long one for a video.
class FeverRV : public Component {
public:
    static inline Ref<FeverRV> instance;

    Ref<Node> panel;
    Ref<CanvasGroup> panelCG, buttonCG;
    Ref<Button> button_rv, button_continue;
    Ref<AdStatus> status;
    Ref<Label> profitText, rvText;

    void SetActive(bool active);
    void OnClickRV();
    void OnClickContinue() { SetActive(false); }
    void ActivateFeverBoost();
    void UpdateEarnedText(int earned);

private:
    void Awake() override { instance = this; }
    void UpdateRVText();
    void SetRvActive(bool active);
    Routine LerpCG(float alpha);
    Routine PrepareAd();
};

}  // namespace vantorq
