#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class Button;
class Image;
class Label;

/// Opens the car shop, from the level that grants it.
class GarageButton : public Component {
public:
    bool isUnlocked = false;
    Ref<Button> button;
    // Shown while unlocked.
    std::vector<Ref<Node>> fx;
    Ref<Node> unlockedText;
    // Shown while locked.
    Ref<Node> lockIcon;
    Ref<Label> lockText;
    /// May be left out.
    Ref<Node> newTag;
    /// Says that a better car is within reach.
    Ref<Node> notificationTag;
    /// A second way in, from another panel. Like any button it is grey while it cannot be pressed.
    Ref<Button> alt_button;
    Ref<Image> alt_button_icon_garage, alt_button_icon_lock, alt_button_glow;

    void UpdateState(bool active);
    void OnClickGarage();
    void SetNewTag(bool active);

private:
    void Start() override;
    void UpdateAltState();
};

}  // namespace vantorq
