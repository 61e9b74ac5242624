#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Button;
class Image;
class Label;

/// A plainer reward pop-up: take the money, or watch a video for more.
class CompleteRewardPanel : public Component {
public:
    Ref<Label> currentMoneyText, rewardMoneyText;
    Ref<Image> background;
    Ref<Node> panel;
    Ref<Button> noButton, watchButton;

    void NoThanksButton();
    void WatchButton();

private:
    void Awake() override;
    void LockButtons();
};

}  // namespace vantorq
