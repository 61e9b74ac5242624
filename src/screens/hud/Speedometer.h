#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "screens/hud/ColorGradient.h"

namespace vantorq {

class CanvasGroup;
class Image;
class Label;

/// The player's speed as a number and a row of lit bars.
class Speedometer : public Component {
public:
    static inline Ref<Speedometer> instance;

    /// The displayed speed that lights every bar.
    float maxSpeed = 0;
    ColorGradient colors;
    /// Lowest first.
    std::vector<Ref<Image>> speedBars;
    Ref<Label> speedText;
    Ref<CanvasGroup> group;

    void FillBars(float currentSpeed);
    void ActiveOP();
    /// Fades out and leaves the scene.
    void DeActiveOP();

private:
    void Awake() override;
    void Update() override;

    Color baseColor_;
};

}  // namespace vantorq
