#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

class Button;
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

    void UpdateState(bool active);
    void OnClickGarage();
    void SetNewTag(bool active);

private:
    void Start() override;
};

}  // namespace vantorq
