#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace vantorq {

class Image;
class Label;

/// One racer's row in the opponents panel.
class OtherPlayerSlot : public Component {
public:
    bool isPlayer = false;
    Ref<Image> iconImage, flagImage;
    Ref<Label> nameText;

    /// Fills the row and turns it face-on.
    void InfoUpdate(std::string name, Sprite flag, Sprite icon);

private:
    void Start() override;
};

}  // namespace vantorq
