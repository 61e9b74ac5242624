#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace vantorq {

class Button;
class CanvasGroup;
class Image;
class Label;

/// One place of the finishing order.
struct FailedPanelSlot {
    Ref<Image> background, flag;
    Ref<Label> text;

    void Fill(std::string name, Sprite flagSprite, Color backgroundColor) const;
};

/// The lost race's finishing order, and the way to try again.
class FailPanel : public Component {
public:
    static inline Ref<FailPanel> instance;

    Ref<CanvasGroup> group;
    Ref<Button> restartButton;
    /// First place first.
    std::vector<FailedPanelSlot> slots;
    Color playerBackground, otherBackground;

    void ActivePanel();
    /// Reloads the scene. Every way back from a lost race comes to the same.
    void DefaultRestartButton();
    void RestartButtonForMerge() { DefaultRestartButton(); }
    void RestartButtonForRace() { DefaultRestartButton(); }
    void SpeedBoosterButton() { DefaultRestartButton(); }

private:
    void Awake() override;
    void Start() override;
};

}  // namespace vantorq
