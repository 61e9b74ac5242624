#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

class Button;
class Graphic;
class ModPurchaseButton;

/// The buy bar: a tab and a purchase button for each kind of part.
class ModButtonsManager : public Component {
public:
    static inline Ref<ModButtonsManager> instance;

    /// The tabs: exhaust, engine, tires, spoilers.
    std::vector<Ref<Button>> Buttons;
    Ref<Button> WheelButton;
    /// One for each tab: green on the selected one, white on the others.
    std::vector<Ref<Graphic>> tabMarks;
    /// Gathered from the bar's children when it wakes.
    std::vector<Ref<ModPurchaseButton>> modButtons;
    bool allowInput = true;
    /// Seconds for which a part must be too dear before money is offered.
    float incomeDelay = 0;

    /// Selects a tab.
    void ButtonPressOP(const Button& button);
    /// After the money has changed.
    void ButtonsUpdate();
    /// After prices or dealt levels have changed.
    void ButtonsUIupdate();
    /// Puts the bonus-part offer on the dearest button that can take it.
    void ADTrigger();
    void ExtendSoftRVTimers();
    ModPurchaseButton* GetButton(MergeType type) const;

    void SetVisibility(bool active);
    void SetAllow(bool allow) { allowInput = allow; }

private:
    void Awake() override;
    void Start() override;

    Vec2 defaultPos_{0};
};

}  // namespace vantorq
