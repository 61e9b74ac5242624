#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class AdStatus;
class Button;
class Image;
class Label;

/// The wheel's spin button: free when a free spin waits, else for a video.
class SpinButton : public Component {
public:
    Ref<AdStatus> adStatus;
    Ref<Button> spinButton;
    Ref<Label> spinText;
    Ref<Node> outlineEffect;
    Ref<Image> face;
    Color freeColor, videoColor;
    /// The time to the next free spin, which means nothing while one waits.
    Ref<Node> countdown;

    void SpinButtonClicked();

private:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    void Refresh();
};

}  // namespace vantorq
