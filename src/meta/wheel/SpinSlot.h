#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/shared/RewardType.h"

namespace vantorq {

class ColorGroup;
class Label;

/// Money counts in incomes, and gems in first-place rewards; any other amount is paid as it stands.
struct Prize {
    RewardType type = RewardType::None;
    int amount = 0;
};

/// One prize on the wheel.
class SpinSlot : public Component {
public:
    Prize spinPrize;
    /// Its chance, relative to the other slots'.
    float weight = 1;
    /// Its place on the wheel, and its identity in the save.
    int index = 0;
    float hapticStrength = 0;

    Ref<Label> text;
    Ref<Node> highlightObj, earnedObj;
    Ref<ColorGroup> colorGroup;
    Color deActiveColor;

    /// The slot has been drawn: from now on its prize is the player's, even if the game ends before the wheel stops.
    void Win() { isOwed_ = true; }
    /// Celebrates, then pays.
    void GiftSpinReward();
    /// Shows whether the slot is still in the draw.
    void SlotActive(bool inDraw);
    void ResetState();

private:
    void OnEnable() override;
    void OnQuit() override;

    void PayIfOwed();
    Routine Blink();

    int finalAmount_ = 0;
    bool isOwed_ = false;
};

}  // namespace vantorq
