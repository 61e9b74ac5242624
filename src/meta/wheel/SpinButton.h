#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class AdStatus;
class Button;
class Label;

/// The wheel's spin button: free when a free spin waits, else for a video.
class SpinButton : public Component {
public:
    Ref<AdStatus> adStatus;
    Ref<Button> spinButton;
    Ref<Label> spinText;
    Ref<Node> outlineEffect;

    void SpinButtonClicked();

private:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    void Refresh();
};

}  // namespace vantorq
