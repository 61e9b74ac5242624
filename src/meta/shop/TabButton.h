#pragma once

#include "engine/scene/Component.h"
#include "frame/shared/Tier.h"

namespace vantorq {

class Button;
class ColorGroup;
class Label;

enum class TabButtonState { Unlocked, Locked, OnTimer };

/// Opens a tier's cars, or its countdown while the tier is still to come.
class TabButton : public Component {
public:
    Tier tier = Tier::Common;
    Ref<Button> button;
    Ref<Node> lockIcon;
    /// On a plate of its own, which comes and goes with it.
    Ref<Label> timerText;
    Ref<ColorGroup> colorGroup;

    void SetTimer(bool isTimerOn);
    void SetLock(bool isUnlocked);
    void OnClick();

private:
    void Start() override;
    void Update() override;
    /// Among the countdown pages while the tier is not to be had, else among the car pages.
    int PageIndex() const;
    void SetState(TabButtonState state);

    TabButtonState state_ = TabButtonState::Unlocked;
};

}  // namespace vantorq
